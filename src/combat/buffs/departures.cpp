/*
 * Carries out what the end of an effect does to its bearer: death, or a jump to the base. The
 * recall counts its own wait down each frame, and the reason it stops with tells OnBuffAffectEnd
 * whether to move the bearer. An interrupt stops the same effect without the Timeout reason, so
 * the bearer stays where it is.
 */
#include "combat/buffs/departures.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_hero_ai.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_game_world_event.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

void BuffSelfDestruct::OnBuffAffectEnd() {
  victim->combat->SetCurrentLifePoint(0);
  VexGameWorldEvent::Die(*victim, nullptr);
}

void BuffTownPortal::OnTownPortalInterrupt() {
  StopBuffing();
  if (BuildOptionDefine::useDebugLog) Log::Info("타운포탈 취소");
}

// Goes home in the frame that completes the wait, not one later as a timeout would.
void BuffTownPortal::OnBuffAffectProcess(float deltaTime) {
  currentLeftOverTime -= deltaTime;
  if (currentLeftOverTime <= 0) StopBuffing(StopReason::Timeout);
}

void BuffTownPortal::OnBuffAffectEnd() {
  if (stopReason == StopReason::Timeout) GoHome();
  if (VexComponent_Achievement* record = victim->Achievement()) ++record->recall;
}

// Without base data the bearer stays put, but its hero AI is still told that the return is
// complete. A base that is found must list at least one hero position, since front() needs one.
void BuffTownPortal::GoHome() {
  if (const auto* base = GameWorld::Singleton()->terrainMap->GetBaseInfo(victim->force)) {
    const Vec3 home = base->posHero.front()->Position();
    victim->SetPosition(home);
    if (victim->IsPlayer()) VexCameraManager::SetCameraToPosition(home);
  }
  if (VexHeroAI* agent = victim->AI()->HeroAI()) agent->isReturnComplete = true;
}

void BuffTownPortal::OnBuffVisualStart() {
  // Starting the recall gives up the bearer's hiding.
  parent->RemoveBuff(Code::Hide);
  Wear(Look::Shared("Global_TownPortal").On(*victim));
  if (victim->VisibleToCamera()) SoundContainer::PlaySound("TownPortal", victim);
}

void BuffTownPortal::OnBuffVisualEnd() {
  constexpr float kLift = 0.1f;
  Look::Shared("Global_TownPortalEnd")
      .On(victim->GetTransform(), 0, kUp * kLift)
      .Play(Look::kShortBurstSeconds);
}

}  // namespace kv

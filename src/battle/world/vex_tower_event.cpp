/*
 * Switches a tower between its living model and its ruin, and colours a ring on the ground as the
 * player's hero comes near. The first frame finds or makes the models, ring and light; each later
 * frame either checks the hero's distance or counts down to the ruin. Ring changes all pass
 * through CircleOn, which remembers the last colour and alpha.
 */
#include "battle/world/vex_tower_event.h"

#include <fmt/core.h>

#include "ai/vex_component_ai.h"
#include "ai/vex_unit_base_ai.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/unit_entity.h"
#include "battle/world/unit_range.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundation/util/vex_utility.h"

namespace kv {
namespace {

// The explosion hides the change of model.
constexpr float kDelayTimeToDie = 1;
constexpr float kRuinYaw = 90;
constexpr float kRingHeight = 0.1f;
constexpr float kRingAlpha = 0.5f;
// How far outside the range the ring starts to fade in, in squared units.
constexpr float kSqrWarningBand = 50;

}  // namespace

void VexTowerEvent::OnFirstFrame() {
  tower = GetComponent<UnitEntity>();
  // OnFrame uses the tower without a null test, so the component turns itself off when there is
  // none.
  if (!tower) return SetEnabled(false);

  const std::string_view side = NameOf(tower->force);
  if (!aliveModel) aliveModel = Object().Child(0);
  if (!deadModel) {
    deadModel = Instantiate(fmt::format("Prefabs/Tower/Tower_Broken_{}", side), &Object());
    const float yaw = tower->force == Team::Red ? -kRuinYaw : kRuinYaw;
    if (deadModel) deadModel->GetTransform().SetLocalEuler({0, yaw, 0});
  }
  delayedDeath = kDelayTimeToDie;
  CreateRangeRing();
  aliveEffect = Look::Shared(fmt::format("TurretLight_{}", side))
                    .On(tower->GetSocketOrRoot("Socket_Attack"))
                    .Play(0);
}

void VexTowerEvent::CreateRangeRing() {
  const float range = tower->combat->AttackRange(0);
  sqrAttackRange = range * range;
  GameObject* ring = Instantiate("Prefabs/Tower/TowerRange", &Object());
  if (!ring) return;
  VexUtility::InitShader(*ring);
  ring->GetTransform().SetLocalPosition(kUp * kRingHeight);
  ring->GetTransform().SetLocalScale({range, 1, range});
  // The order follows CircleColor, because CircleOn uses the colour as index. The empty first slot
  // makes None hide all three.
  circles = {nullptr, ring->Find("RedCircle"), ring->Find("GreenCircle"),
             ring->Find("YellowCircle")};
  // The remembered alpha starts at -1, so this call does not count as a repeat and really hides
  // the circles.
  CircleOn(CircleColor::None, 0);
}

void VexTowerEvent::OnFrame() {
  if (tower->isAlive) {
    // Refilled on each living frame, so the countdown starts from the full second at death. Until
    // it runs out the living model stays visible.
    delayedDeath = kDelayTimeToDie;
    ShowRuin(false);
    CheckRangeByUserHero();
    return;
  }
  CircleOn(CircleColor::None, 0);
  if (delayedDeath > 0) {
    delayedDeath -= Time::Delta();
  } else {
    ShowRuin(true);
  }
}

void VexTowerEvent::ShowRuin(bool isRuin) {
  if (aliveModel) aliveModel->SetActive(!isRuin);
  if (deadModel) deadModel->SetActive(isRuin);
  if (isRuin) DisposeEffect(aliveEffect);
}

void VexTowerEvent::CheckRangeByUserHero() {
  const UnitEntity* hero = GamePlayScene::Player();
  if (!hero || tower->IsMyTeam()) return;

  const float beyondRange = VexUtility::GetDistance(*tower, *hero) - sqrAttackRange;
  if (beyondRange > kSqrWarningBand) {
    CircleOn(CircleColor::None, 0);
  } else if (beyondRange > 0) {
    // The ring fades in as the hero approaches: 50 beyond the range gives alpha 0, 25 gives 0.25,
    // and close to 0 gives nearly 0.5.
    CircleOn(CircleColor::Green, (kSqrWarningBand - beyondRange) / kSqrWarningBand * kRingAlpha);
  } else if (const UnitEntity* target = tower->AI()->UnitAI()->onTargetUnit) {
    // In range but with no target, no branch runs and the ring keeps its last look.
    CircleOn(target == hero ? CircleColor::Red : CircleColor::Yellow, kRingAlpha);
  }
}

void VexTowerEvent::CircleOn(CircleColor color, float alpha) {
  // This is called every frame, so an unchanged look must not touch the objects or the material
  // again.
  if (color == curCircleColor && alpha == curCircleAlpha) return;
  curCircleColor = color;
  curCircleAlpha = alpha;
  GameObject* shown = circles[static_cast<size_t>(color)];
  for (GameObject* circle : circles) {
    if (circle) circle->SetActive(circle == shown);
  }
  if (Renderer* renderer = shown ? shown->GetComponent<Renderer>() : nullptr) {
    renderer->OwnMaterial().SetColor("_TintColor", kWhite.WithAlpha(alpha));
  }
}

}  // namespace kv

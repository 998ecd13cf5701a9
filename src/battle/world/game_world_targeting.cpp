// The player's target: choosing it, marking it and losing it.
#include "ai/vex_component_ai.h"
#include "ai/vex_player_control_ai.h"
#include "battle/world/component_fog.h"
#include "battle/world/entity_manager.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace kv {
namespace {

constexpr float kMarkHeight = 0.1f;
// The scale follows the unit's size, so a unit of size 2 gets a marker scaled by 10.
constexpr float kMarkScalePerSize = 5;
// Compared with squared distances, so the reach is the root of 160, about 12.6 units. ChangeTarget
// also adds it to the rank of units that are not heroes.
constexpr float kSqrCycleRange = 160;
// The sort key that puts the current target last.
constexpr float kLastChoice = 99999;

bool CanBeOrderedAttacked(const UnitEntity& unit) {
  if (unit.IsDead() || !unit.isUIVisible) return false;
  if (unit.IsScreenView()) return true;
  Log::Info("타겟 풀림 : {}", unit.Object().Name());
  return false;
}

bool CanBeCycledTo(const UnitEntity& unit, const GamePlayTeamInfo& team) {
  return unit.IsActivated() && unit.force != team.force && !unit.IsDead() && !unit.isHideBush &&
         unit.Fog()->IsVisible(team.force) && team.IsAbleToAttack(&unit);
}

}  // namespace

UnitEntity* GameWorld::Target() const { return target; }

void GameWorld::SetTarget(UnitEntity* unit) {
  // Stored before the marker is looked at, so targeting works the same in a battle without a
  // marker.
  target = unit;
  if (!targetMark) return;
  targetMark->SetActive(unit != nullptr);
  if (!unit) return;

  const float scale = kMarkScalePerSize * unit->size;
  // One marker serves all targets. As a child of the unit it follows without any work per frame,
  // and the position and scale set below are relative to that unit.
  targetMark->SetParent(&unit->Object(), Keep::LocalPose);
  targetMark->GetTransform().SetLocalPosition(kUp * kMarkHeight);
  targetMark->GetTransform().SetLocalScale({scale, scale, 1});
}

void GameWorld::Attack(UnitEntity* wanted) {
  const UnitEntity* player = GamePlayScene::Player();
  if (!player || player->IsDead()) return;

  // In automatic mode there is no agent to order about.
  VexPlayerControlAI* control = player->AI()->PlayerControlAI();
  if (wanted && !CanBeOrderedAttacked(*wanted)) wanted = nullptr;
  if (!wanted && control) wanted = control->GetNearest();
  // Also runs with null: when the wanted unit is refused and no agent offers another, the old
  // target is cleared, not kept.
  SetTarget(wanted);
  if (wanted && control) control->ChaseTargetCommand(wanted);
}

void GameWorld::DropLostTarget() {
  const UnitEntity* player = GamePlayScene::Player();
  if (!player || !target) return;
  // While both are alive the target is lost only by being hidden. A death on either side skips
  // this block and clears it without a log line.
  if (!player->IsDead() && !target->IsDead()) {
    if (target->isUIVisible) return;
    Log::Info("타겟이 숨어버림!!!!!!!!!!");
  }
  SetTarget(nullptr);
}

void GameWorld::ChangeTarget() {
  const UnitEntity* player = GamePlayScene::Player();
  if (!player) return;

  std::vector<UnitEntity*> candidates;
  for (EntityObject* entity : EntityManager::Singleton().entityList) {
    auto* unit = dynamic_cast<UnitEntity*>(entity);
    if (!unit || !CanBeCycledTo(*unit, TeamInfo())) continue;
    const float sqrDistance = SqrDistance(unit->Position(), player->Position());
    if (sqrDistance >= kSqrCycleRange) continue;
    // Heroes rank from 0 up to 160 and other units from 160 up to 320, so a hero at squared
    // distance 150 still comes before a minion at 4, which ranks 164.
    const float rank = unit->IsHero() ? sqrDistance : sqrDistance + kSqrCycleRange;
    unit->distance = unit == target ? kLastChoice : rank;
    candidates.push_back(unit);
  }
  if (candidates.empty()) return;

  std::ranges::stable_sort(candidates, [](const UnitEntity* a, const UnitEntity* b) {
    return SortByDistance(*a, *b) < 0;
  });
  // The search stops short of the last candidate, so `last` means either that the previous choice
  // is the last one or that it is no longer listed. Both start over at the front: with A, B, C, a
  // previous B gives C, and a previous C or an absent unit gives A.
  const auto last = candidates.end() - 1;
  const auto previous = std::find(candidates.begin(), last, targetNext.Get());
  targetNext = previous == last ? candidates.front() : *(previous + 1);
  lastTargetChange = Time::Fixed();
}

int GameWorld::SortByDistance(const UnitEntity& a, const UnitEntity& b) {
  if (a.distance < b.distance) return -1;
  return a.distance > b.distance ? 1 : 0;
}

}  // namespace kv

/*
 * Spawns units for a summoner, tracks them while the effect runs and kills the survivors when it
 * stops. The start hook picks one of four ways to summon, and each goes through Spawn, which adds
 * the new unit to the shared list summonUnit. Every update drops fallen units from that list and
 * ends the effect once it is empty. An exchange also takes the summoner off the field; the undo
 * list brings it back before the end hook moves it to where a surviving summon stands.
 */
#include "combat/buffs/buff_summon.h"

#include "ai/vex_component_ai.h"
#include "app/game_manager.h"
#include "battle/map/blocking_point.h"
#include "battle/presentation/hud/info_ui.h"
#include "battle/world/move_control.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/buffs/all_effects.h"
#include "combat/buffs/level_growth.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/unit_walks.h"
#include "foundation/model/unit.h"

namespace kv {

namespace {

constexpr int kSkeletonCode = 10010;
constexpr int kHighestLevel = -1;
constexpr int kCastersLevel = 0;

// A preset's rows are (count), (seconds), and then these three for each unit.
constexpr size_t kFirstUnitRow = 2;
// Unit 0 takes rows 2 to 4 and unit 1 rows 5 to 7: place and code in 5, bonus in 6, level in 7.
// The last name is the number of rows per unit, so it has to stay last.
enum UnitRow : size_t { kPlaceAndCodeRow, kBonusRow, kLevelRow, kRowsPerUnit };

// By placement number: how far to the summoner's left, and how far ahead.
struct Spot {
  float left;
  float ahead;
};
// The index is the placement number, so reordering the entries changes what existing presets mean.
// Number 3, for example, is 2 to the left and 4 behind.
constexpr Spot kSpots[] = {{5, 0}, {-5, 0}, {0, 5}, {2, -4}, {-2, -4}};

}  // namespace

BuffSummon::BuffSummon(const Data::SkillPreset& preset, int skillLevel)
    : BuffBase(kCode, CurvedValue(preset, 1, skillLevel)),
      skillPreset(&preset),
      castLevel(skillLevel) {
  // A preset with a nonzero bulletSize lets its summons run beside earlier ones instead of
  // replacing them.
  overlapped = preset.bulletSize != 0;
}

std::shared_ptr<BuffSummon> BuffSummon::Skeleton(float time, UnitEntity& target) {
  auto summon = std::make_shared<BuffSummon>(time);
  summon->isSkeleton = true;
  summon->target = &target;
  // One strike raises several, and none may replace the one before.
  summon->overlapped = true;
  return summon;
}

// Without a caster nothing is spawned, and the first update then finds an empty list and stops the
// effect. A decoy or a skeleton returns early, so the summoner is not halted for those two.
void BuffSummon::OnBuffAffectStart() {
  if (!shooter) return;
  if (isDummy) return SummonDummy(*shooter);
  if (isSkeleton) return SummoningSkeleton(*shooter);
  if (skillPreset) {
    SummonWithPreset(*shooter);
  } else {
    SummoningUnit(*shooter, order);
  }
  if (isHold || isExchange) victim->moveControl->Stop();
}

void BuffSummon::SummonWithPreset(UnitEntity& caster) {
  const Data::SkillPreset& preset = *skillPreset;
  const int totalSummonCount = ToInt(preset.SharedValue(0, 0));
  for (int index = 0; index < totalSummonCount; ++index) {
    const size_t row = kFirstUnitRow + kRowsPerUnit * static_cast<size_t>(index);
    SummoningUnit(caster, {.summonPosition = ToInt(preset.SharedValue(row + kPlaceAndCodeRow, 0)),
                           .summonUnitCode = ToInt(preset.SharedValue(row + kPlaceAndCodeRow, 1)),
                           .summonLevel = ToInt(preset.SharedValue(row + kLevelRow, 0)),
                           .buffValue = LinearValue(preset, row + kBonusRow, castLevel)});
  }
}

// Looks are worn by this effect, one set for each unit that arrives, and so they end with the
// effect. The status bonuses instead go on the new unit's own container without a time limit.
void BuffSummon::SummoningUnit(UnitEntity& caster, const Order& wanted) {
  const int unitCode = wanted.summonUnitCode != 0 ? wanted.summonUnitCode : caster.code;
  UnitEntity* unit = Spawn(caster, unitCode, wanted.summonLevel, PlaceOf(wanted.summonPosition));
  if (!unit) return;

  if (skillPreset) {
    Wear(Look::Of(&caster, skillPreset->hitEffect).On(*unit));
    Wear(Look::Of(&caster, skillPreset->fireEffect).On(caster));
    if (!skillPreset->customBuffEffect.empty()) {
      Transform& socket = caster.GetSocketOrRoot(skillPreset->customBuffEffect2);
      Wear(Look::Of(&caster, skillPreset->customBuffEffect).On(socket));
    }
  }
  // Spawn works from a flattened position, so the unit is given the summoner's ground height here.
  const float groundHeight = victim->GroundPosition().y;
  unit->moveControl->SetHeight(groundHeight);
  unit->shadowHeight = groundHeight;

  if (wanted.buffValue > 0) {
    for (const Stat stat : {Stat::HP, Stat::Damage}) {
      unit->buff->Apply<BuffChangeStatus>(&caster, kUnlimited, BasisBuffDefine::ChangeOf(stat),
                                          0.0f, wanted.buffValue);
    }
  }
  if (isKnockback) KnockbackAround(caster, unit->Position());
}

void BuffSummon::SummonDummy(UnitEntity& caster) {
  UnitEntity* decoy = Spawn(caster, caster.code, kCastersLevel, caster.GroundPosition());
  if (!decoy) return;
  // With its AI off the decoy only stands there. OnBuffAffectEnd turns the AI on again.
  decoy->AI()->SetEnabled(false);
  decoy->buff->Apply<BuffInvincible>(&caster, kUnlimited);
  decoy->buff->Apply<BuffAggro>(&caster, kUnlimited, decoy);
  decoy->combat->SetTransparent(true);
  decoy->PlayAnimation(Data::AnimationDefine::Idle);
  if (isKnockback) KnockbackAround(caster, decoy->Position());
}

void BuffSummon::SummoningSkeleton(UnitEntity& caster) {
  constexpr float kDistanceBehind = 2;
  if (!target) return;
  const Vec3 place = target->Position() + target->BackDirection() * kDistanceBehind;
  UnitEntity* skeleton = Spawn(caster, kSkeletonCode, kCastersLevel, place);
  if (skeleton) skeleton->SetRotation(target->Rotation());
}

// Puts a unit on the ground, as near to `position` as the walls around the caster allow.
UnitEntity* BuffSummon::Spawn(UnitEntity& caster, int unitCode, int level, Vec3 position) {
  const auto record = Info::Unit::Make(unitCode, caster.unit->grade);
  // The caster's level replaces 0 before the limit is applied: a level 30 caster whose unit stops
  // at 20 gets a level 20 unit, while -1 takes the unit's highest level directly.
  if (level == kCastersLevel) level = caster.unit->level;
  record->level = level == kHighestLevel ? record->MaxLevel() : std::min(level, record->MaxLevel());
  record->SetStatus();

  Vec3 place;
  VexUtility::CalcBlockingPoint(caster.GroundPosition(), Flat(position), place);
  UnitEntity* unit = GameWorld::Singleton()->SpawnUnit(EntityObject::Type::Minion, record,
                                                       victim->force, {place, victim->Rotation()});
  if (!unit) return nullptr;
  unit->GetTransform().SetLocalScale(kOne);
  unit->isSummoned = true;
  // ForgetFallenUnits compares this with the effect's caster; a unit with another summoner is
  // dropped from the list at the next update.
  unit->summoner = &caster;
  summonUnit.emplace_back(unit);
  return unit;
}

Vec3 BuffSummon::PlaceOf(int summonPosition) const {
  const Vec3 origin = victim->GroundPosition();
  if (target) {
    // The number is the least distance from the summoner; 0 means at the target or just beyond.
    constexpr int kDistanceSpread = 3;
    // With 4, the unit stands at least 4 from the summoner on the line to the target, plus a
    // random extra of up to 3. With 0, the same extra is measured from the target, onward along
    // that line.
    const int distance = GameManager::RandomInt(summonPosition, summonPosition + kDistanceSpread);
    const Vec3 goal = target->GroundPosition();
    return (summonPosition != 0 ? origin : goal) +
           Normalized(goal - origin) * static_cast<float>(distance);
  }
  // A number outside the table puts the unit on the summoner's own spot.
  if (summonPosition < 0 || summonPosition >= std::ssize(kSpots)) return origin;
  const Spot spot = kSpots[summonPosition];
  const Vec3 facing = victim->FacingDirection();
  // When the summoner faces +z with +y up, the cross product is -x. Number 3 then gives an offset
  // of -2 in x and -4 in z.
  return origin + Cross(facing, kUp) * spot.left + facing * spot.ahead;
}

void BuffSummon::KnockbackAround(UnitEntity& caster, Vec3 targetPosition) {
  constexpr float kRange = 3;
  constexpr float kDistance = 3;
  ForEachLivingEnemy(caster, [&](UnitEntity& enemy) {
    if (IsWithin(enemy, targetPosition, kRange)) {
      enemy.buff->Apply<BuffKnockback>(&caster, kDistance);
    }
  });
}

// Pruning comes first, so the effect ends early once its last unit has fallen. If the caster is
// gone, the units stay until they fall or the time runs out.
void BuffSummon::OnBuffAffectProcess(float /*deltaTime*/) {
  ForgetFallenUnits();
  if (summonUnit.empty()) return StopBuffing();
  if (!shooter) return;
  if (isHold && skillPreset && skillPreset->customAnimation != Data::AnimationDefine::None) {
    shooter->CrossFadeAnimation(skillPreset->customAnimation);
  }
  if (isExchange) LeaveField(*shooter);
}

void BuffSummon::ForgetFallenUnits() {
  std::erase_if(summonUnit, [this](const UnitEntity* unit) {
    // A pooled unit may be alive again, as somebody else's.
    return !unit || !unit->isAlive || unit->Summoner() != Shooter();
  });
}

// The registry goes on stepping a unit whose object is inactive.
void BuffSummon::LeaveField(UnitEntity& caster) {
  // Repeated on every update, so a summoner that something else has shown or activated is hidden
  // again.
  caster.infoUI->Hide();
  caster.SetActive(false);
  // The flag lets only the first call add the undo note; otherwise one would pile up with every
  // update.
  if (std::exchange(hasLeftField, true)) return;
  OnStop([this] {
    if (!shooter || !shooter->IsActivated()) return;
    shooter->SetActive(true);
    if (shooter->isAlive) shooter->infoUI->Show();
  });
}

void BuffSummon::OnBuffAffectEnd() {
  // Pruned again because units may have fallen since the last update. The summoner must not move
  // to a dead unit, nor may a reused one be killed here.
  ForgetFallenUnits();
  if (isExchange && shooter && !summonUnit.empty()) {
    shooter->SetPosition(summonUnit.front()->GroundPosition());
  }
  // The list is emptied before the loop, so nothing set off by a death can change what is being
  // walked.
  for (UnitEntity* unit : std::exchange(summonUnit, {})) {
    unit->combat->SetCurrentLifePoint(0);
    // Units are pooled, so a decoy's switched-off AI must not stay off for the next use.
    unit->AI()->SetEnabled(true);
    VexGameWorldEvent::Die(*unit, nullptr);
  }
  if ((isHold || isExchange) && victim->isAlive) victim->Idle();
}

}  // namespace kv

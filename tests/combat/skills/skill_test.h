// A field for trying attacks and skills with round numbers: no passives and no critical hits.
#pragma once

#include <deque>

#include "battle/presentation/effects/effect_container.h"
#include "battle/support/battle_test.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/buffs/all_effects.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "combat/missiles/missile_factory.h"
#include "combat/skills/skill_special_attack.h"
#include "engine/render/renderer.h"
#include "foundation/data/skill_list.h"
#include "foundation/model/unit.h"

namespace kv {

// Setting the life to zero does not by itself announce the death, so the event is raised as well,
// with nobody named as the killer.
inline void Kill(UnitEntity& unit) {
  unit.combat->SetCurrentLifePoint(0);
  VexGameWorldEvent::Die(unit, nullptr);
}

// Counts from the maximum, so a unit that a test sets to 500 of its 1000 life already shows 500
// lost.
inline float LifeLost(const UnitEntity& unit) {
  return static_cast<float>(unit.combat->CurrentLifePointMax() - unit.combat->CurrentLifePoint());
}

inline int MissilesInUse() { return MissileFactory::Singleton().ActiveCount(); }

// The pool keeps effects in their list after use, so the flag is counted and not the length. A
// name that has no list yet counts as 0.
inline int EffectsInUse(std::string_view name) {
  const auto& pool = EffectContainer::Singleton().createdListByName;
  const auto list = pool.find(name);
  if (list == pool.end()) return 0;
  return static_cast<int>(
      std::ranges::count_if(list->second, [](const auto& effect) { return effect->inUse; }));
}

// The first renderer stands for the whole model; at() throws if the unit has none.
inline bool IsModelShown(const UnitEntity& unit) { return !unit.renderArray.at(0)->IsConcealed(); }

// A test places units, teaches the caster a list of presets and plays the run, mostly through
// Cast. Begin and Finish are the two halves of Cast, for tests that look at the middle of a run.
class SkillTest : public BattleTest {
 protected:
  using Code = BuffDefine::Code;
  using Preset = Data::SkillPreset;
  using Stat = Info::Status::Type;
  using State = BasisBuffDefine::Type;
  using Type = Data::SkillPresetType;

  static constexpr int kHero = 5;
  static constexpr int kAllies = SkillSpecialAttack::kAllies;
  static constexpr int kEnemies = SkillSpecialAttack::kEnemies;
  static constexpr int kSelf = SkillSpecialAttack::kCaster;
  static constexpr Data::TargetType kAtEnemy{.enemy = true};
  static constexpr Data::TargetType kAtOwner{.owner = true};
  static constexpr Data::TargetType kAhead{.direction = true};

  SkillTest() {
    // A changed copy is installed before Restart places the first unit, so that the caster is
    // already built from sets without passives.
    Data::SkillList list = *Data::SkillList::Singleton();
    for (Data::Skill& set : list.activeList) set.passiveCode = set.passiveCode2 = 0;
    Data::SkillList::Install(std::move(list));
    Restart();
  }

  // The caster stands at the origin and faces +z.
  void Restart() {
    StartEmpty();
    caster = &Ally(0, 0);
  }

  // Size 0.5, 1000 life, 40 damage and 100 skill damage.
  UnitEntity& Fighter(Team force, float x, float z) {
    UnitEntity& unit = PlaceHero(kHero, force, {x, 0, z});
    unit.size = 0.5f;
    SetStat(unit, Stat::HP, 1000);
    SetStat(unit, Stat::Damage, 40);
    SetStat(unit, Stat::SkillDamage, 100);
    // A rate below zero keeps critical hits out, so the damage that tests expect is exact.
    SetStat(unit, Stat::CriticalRates, -1);
    return unit;
  }
  UnitEntity& Ally(float x, float z) { return Fighter(Team::Blue, x, z); }
  UnitEntity& Enemy(float x, float z) { return Fighter(Team::Red, x, z); }

  static void SetStat(UnitEntity& unit, Stat stat, float value) {
    unit.unit->status->Set(stat, value, 0);
    // Combat works from values derived from the status, so a changed stat counts only after this
    // call.
    unit.combat->RecalculateStatus();
  }

  // The preset with a damage of 100.
  static Preset Harmful(Preset preset) {
    // A coefficient of 1 on the fighters' 100 skill damage gives the 100 that tests count in.
    preset.coefficient[0] = 1;
    preset.damageType = 1;
    return preset;
  }

  SkillSpecialAttack& Skill() const {
    // Slot 0 is the normal attack and slot 1 the first skill. The cast is unchecked, so the hero
    // must have a special attack there.
    return static_cast<SkillSpecialAttack&>(*caster->combat->GetSkill(1));
  }

  // Makes these presets the caster's first skill, with a range of 8 and no time of its own.
  Data::SkillAttack& Teach(Data::TargetType aim, std::vector<Preset> presets) {
    // A deque does not move its elements on push_back, so the references returned by earlier calls
    // stay valid. Tests rely on this to adjust a record after teaching it.
    records.push_back(
        {.range = 8, .coolTime = 5, .targetType2 = aim, .presets = std::move(presets)});
    Skill().InitWithData(records.back(), 1);
    return records.back();
  }

  void Begin(Data::TargetType aim, std::vector<Preset> presets, UnitEntity* target = nullptr) {
    Teach(aim, std::move(presets));
    // A failed ASSERT leaves only this helper, so Cast still goes on to Finish.
    ASSERT_TRUE(caster->UseSkill(1, target));
  }

  // Plays until the run is over.
  void Cast(Data::TargetType aim, std::vector<Preset> presets, UnitEntity* target = nullptr) {
    Begin(aim, std::move(presets), target);
    Finish();
  }
  void Finish() {
    // Waits for the run alone. Missiles that it fired may still be flying, which is what
    // AwaitMissiles is for.
    ASSERT_TRUE(RunUntil([&] { return !Skill().IsSkillProcessing(); }));
  }
  void AwaitMissiles() {
    ASSERT_TRUE(RunUntil([] { return MissilesInUse() == 0; }));
  }

  static testing::AssertionResult StandsAt(const UnitEntity& unit, float x, float z) {
    const Vec3 position = unit.Position();
    // Height is ignored, and 0.05 leaves room for the error of moving in frames.
    if (Distance(Flat(position), {x, 0, z}) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it stands at " << position.x << ", " << position.z;
  }

  // Restart replaces this unit, and a test may point it at another one, such as the player.
  UnitEntity* caster = nullptr;

 private:
  std::deque<Data::SkillAttack> records;
};

}  // namespace kv

/*
 * Builds a battlefield whose numbers tests can work out by hand. The constructor edits a copy of
 * the skill list and installs it before the empty match starts, so heroes placed later read the
 * plain data. Placing a fighter then replaces its stats, and a fighter with a passive first has
 * the one spare passive record rewritten. The remaining helpers run frames until something has
 * happened or pick out units and effects still in play.
 */
#include "combat/combat_fixture.h"

#include <algorithm>

#include "foundation/model/unit.h"

namespace kv {

namespace {

// Sets with higher codes, such as those of the footmen, keep their skills.
constexpr int kLastHero = 20;

Data::Skill PlainSkillSet(int code) {
  Data::Skill set;
  set.code = code;
  Data::NormalAttack& swing = set.normalAttackList.emplace_back();
  swing.range = 3;
  swing.animationName = Data::AnimationDefine::Attack1;
  swing.hits.emplace_back().time = 0.2f;

  Data::SkillAttack& skill = set.skillAttackList[0].emplace();
  // Aimed at its own user, so the skill can be used without a target.
  skill.targetType2.owner = true;
  skill.coolTime = 30;
  skill.totalProcessTime = 0.5f;
  // One blank preset, which a test may fill in or remove before placing the hero.
  skill.presets.emplace_back();
  return set;
}

}  // namespace

CombatTest::CombatTest() {
  Data::SkillList list = *Data::SkillList::Singleton();
  // Must come before the loop, which takes the size of the list as the number of this new record.
  // Numbers count from 1.
  list.passiveList.emplace_back();
  for (Data::Skill& set : list.activeList) {
    // Replaces the whole set, so the passive code has to be written after it.
    if (set.code <= kLastHero) set = PlainSkillSet(set.code);
    if (set.code == kPassiveHero) set.passiveCode = static_cast<int>(list.passiveList.size());
    set.spawnEffect.clear();
  }
  // The pointer is kept writable because tests change the installed records during a match.
  skills = const_cast<Data::SkillList*>(Data::SkillList::Install(std::move(list)));
  AddResource("Prefabs/Effects/TestLook.json", "{}");
  StartEmpty();
}

UnitEntity& CombatTest::Fighter(Team force, Vec3 position, int code) {
  UnitEntity& hero = PlaceHero(code, force, position);
  hero.size = 0.5f;
  // Removes the hero's own stats, so that the ones set below are all it has.
  hero.unit->status->Clear();
  SetStat(hero, Stat::HP, kLife);
  SetStat(hero, Stat::Damage, kDamage);
  SetStat(hero, Stat::SkillDamage, kMagic);
  SetStat(hero, Stat::MoveSpeed, kSpeed);
  SetStat(hero, Stat::AttackSpeed, 1);
  SetStat(hero, Stat::CriticalRates, -1);
  SetStat(hero, Stat::CriticalMultiplier, 1500);
  return hero;
}

UnitEntity& CombatTest::FighterWith(Data::PassiveSkill::Type type, Code code,
                                    Data::SharedValues values, Team force, Vec3 position) {
  // The record is overwritten in place, before the hero that reads it is placed.
  Data::PassiveSkill& passive = skills->passiveList.back();
  passive.type = type;
  passive.buffCode = code;
  passive.sharedValue = std::move(values);
  return Fighter(force, position, kPassiveHero);
}

Data::SkillAttack& CombatTest::SkillOfFighterWithPassive() {
  return *std::ranges::find(skills->activeList, kPassiveHero, &Data::Skill::code)
              ->skillAttackList[0];
}

void CombatTest::SetStat(UnitEntity& unit, Stat stat, float value) {
  unit.unit->status->Set(stat, value, 0);
  // Combat works from calculated values, which would stay at the old stat without this.
  unit.combat->RecalculateStatus();
}

void CombatTest::AwaitRespawn(const UnitEntity& hero) {
  EXPECT_TRUE(RunUntil([&] { return hero.isAlive; }));
  Step();
}

void CombatTest::Swing(UnitEntity& attacker, UnitEntity& target) {
  EXPECT_TRUE(attacker.UseSkill(0, &target));
  RunUntil([&] { return !attacker.combat->IsSkillProcessing(); });
}

int CombatTest::LooksInUse() {
  int count = 0;
  for (const auto& [name, effects] : EffectContainer::Singleton().createdListByName) {
    // Released effects stay in the pool's lists, so the flag is counted and not the length.
    for (const auto& effect : effects) count += effect->inUse;
  }
  return count;
}

std::vector<UnitEntity*> CombatTest::LivingSummons(Team force) {
  // A copy, so the filtering leaves the side's own list alone.
  std::vector<UnitEntity*> units = Side(force).unitList;
  std::erase_if(units, [](const UnitEntity* unit) { return !unit->isSummoned || !unit->isAlive; });
  return units;
}

}  // namespace kv

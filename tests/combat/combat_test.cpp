/*
 * Checks what a unit's combat state keeps from one moment to the next: its life, the entries that
 * change its stats, its running swing and its hit flash. Applying an entry returns a number, and
 * the same number removes it again, which is how the tests undo a change. Most tests let the
 * battle run for a while, but the flash is clocked by hand. The hook list at the end needs no
 * battle and so uses no fixture.
 */
#include "combat/combat.h"

#include "combat/combat_fixture.h"
#include "combat/hook_list.h"
#include "combat/skills/skill_normal_attack.h"

namespace kv {
namespace {

using BasisBuffDefine::ChangeOf;
using BasisBuffDefine::ValueType;

TEST_F(CombatTest, LifeKeepsItsShareWhenItsMaximumChanges) {
  UnitEntity& unit = Fighter(Team::Blue);
  unit.combat->SetCurrentLifePoint(600);
  const int more = unit.basicBuff->ApplyBasicBuff(ChangeOf(Stat::HP), ValueType::AddConstant, 500);
  // 600 of 1000 is 60 percent, and 60 percent of 1500 is 900.
  EXPECT_DOUBLE_EQ(Life(unit), 900);
  unit.basicBuff->RemoveBuff(more);

  const int none = unit.basicBuff->ApplyBasicBuff(ChangeOf(Stat::HP), ValueType::AddPercent, -100);
  // The maximum never falls below 1. The share of 60 percent must survive even this, or the life
  // could not return to 600.
  EXPECT_EQ(unit.combat->CurrentLifePointMax(), 1);
  unit.basicBuff->RemoveBuff(none);
  EXPECT_DOUBLE_EQ(Life(unit), 600);
}

TEST_F(CombatTest, RemovedEntriesLeaveNothingBehind) {
  UnitEntity& unit = Fighter(Team::Blue);
  BasisBuff& state = *unit.basicBuff;
  const int first =
      state.ApplyBasicBuff(ChangeOf(Stat::ComaImmunity), ValueType::AddConstant, 0.1f);
  const int second =
      state.ApplyBasicBuff(ChangeOf(Stat::ComaImmunity), ValueType::AddConstant, 0.2f);
  state.RemoveBuff(first);
  state.RemoveBuff(second);
  // Adding and subtracting 0.1 and 0.2 can leave a rounding residue, which this exact comparison
  // with 0 would reveal.
  EXPECT_EQ(unit.combat->CurrentComaImmunity(), 0);

  const int stun = state.ApplyBasicBuff(State::Stunned);
  const int otherStun = state.ApplyBasicBuff(State::Stunned);
  state.RemoveBuff(stun);
  // Removing the same entry twice must not take away the other stun, which a bare counter would
  // do.
  state.RemoveBuff(stun);
  EXPECT_TRUE(state.IsBuffActive(State::Stunned));
  state.RemoveBuff(otherStun);
  EXPECT_FALSE(state.IsBuffActive(State::Stunned));

  // A stat number from the data that is out of range must not land on a control state.
  state.ApplyBasicBuff(ChangeOf(-23), ValueType::AddConstant, 1);
  EXPECT_FALSE(state.IsBuffActive(State::Stunned));

  state.ApplyBasicBuff(ChangeOf(Stat::Damage), ValueType::AddPercent, 50);
  unit.combat->buffComaResistance = 30;
  // A reset drops the entries and also the resistance, which combat holds outside them.
  unit.Reset();
  EXPECT_EQ(unit.combat->CurrentDamage(), kDamage);
  EXPECT_EQ(unit.combat->buffComaResistance, 0);
}

TEST_F(CombatTest, RegenerationTicksOnceASecondAndNeverKills) {
  UnitEntity& unit = Fighter(Team::Blue);
  SetStat(unit, Stat::HPRegen, 5);
  unit.combat->SetCurrentLifePoint(700);
  Play(0.6f);
  EXPECT_EQ(Life(unit), 700);
  Play(0.6f);
  // The regeneration of 5 is a percentage of the maximum, 50 a second. One tick fits in 1.2 s.
  EXPECT_DOUBLE_EQ(Life(unit), 750);

  SetStat(unit, Stat::HPRegen, -50);
  // Minus 50 percent takes 500 a second, more than enough to kill in 4 s, but the loss stops at 1.
  Play(4);
  EXPECT_EQ(Life(unit), 1);
}

TEST_F(CombatTest, SkillNumbersFallBackAndARunningSwingKeepsItsTarget) {
  UnitEntity& unit = Fighter(Team::Blue);
  UnitEntity& first = Fighter(Team::Red, {1, 0, 0});
  UnitEntity& second = Fighter(Team::Red, {-1, 0, 0});
  // A fighter has one skill, number 1. Number 2 is refused, whereas 3 turns into a normal attack.
  EXPECT_FALSE(unit.combat->TryUseSkill(2, kForward));
  EXPECT_TRUE(unit.combat->TryUseSkill(3, &first));
  EXPECT_TRUE(unit.combat->IsNormalAttackProcessing());
  EXPECT_FALSE(unit.combat->TryUseSkill(0, &second));
  Play(1);
  EXPECT_EQ(Life(first), kLife - kDamage);
  EXPECT_EQ(Life(second), kLife);
}

TEST_F(CombatTest, HitsCloseTogetherFlashOnce) {
  Combat& combat = *Fighter(Team::Blue).combat;
  combat.SetHitEffect();
  EXPECT_TRUE(combat.IsHittedState());
  // The second hit comes after 0.15 s and is ignored, without restarting the wait. The third comes
  // 0.21 s after the first and flashes, though just 0.06 s after the second.
  combat.UpdateHitEffect(0.15f);
  combat.SetHitEffect();
  EXPECT_FALSE(combat.IsHittedState());
  combat.UpdateHitEffect(0.06f);
  combat.SetHitEffect();
  EXPECT_TRUE(combat.IsHittedState());
}

TEST(HookListTest, MayBeChangedByItsOwnHooks) {
  HookList<> hooks;
  std::string calls;
  // Declared ahead because the first hook needs both tokens, and they are known only once Add has
  // returned.
  HookToken first{};
  HookToken second{};
  first = hooks.Add([&] {
    // The hook goes on using its captures after removing itself, so it has to stay alive until it
    // returns.
    hooks.Remove(first);
    hooks.Remove(second);
    hooks.Add([&] { calls += 'd'; });
    calls += 'a';
  });
  second = hooks.Add([&] { calls += 'b'; });
  hooks.Add([&] { calls += 'c'; });
  // The first round gives "ac": b is removed before its turn, and d, added during the round,
  // waits. The second round gives "cd".
  hooks();
  hooks();
  EXPECT_EQ(calls, "accd");
}

}  // namespace
}  // namespace kv

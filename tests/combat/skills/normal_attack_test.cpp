/*
 * Pins down when a normal attack may start, when its hit falls, whom it strikes and how its damage
 * is shared out. Each test describes an attack as data, loads it through Arm, and then either
 * plays a whole swing with Swing or uses skill 0 and steps time itself to interfere halfway. A
 * plain hit costs the victim 40 life, and the other expected losses are worked out from that.
 */
#include "combat/skills/skill_normal_attack.h"
#include "combat/skills/skill_test.h"

namespace kv {
namespace {

class NormalAttackTest : public SkillTest {
 protected:
  SkillNormalAttack& Attack() const { return *caster->combat->NormalAttack(); }

  // Sets the range to 8 whatever the entry says, so tests place their targets by that figure. The
  // interval is the seconds from one swing to the next.
  void Arm(Data::NormalAttack entry, float interval = 1) {
    entry.range = 8;
    // Kept in the fixture, so the data outlives this call and stays valid until the next Arm.
    entries = {std::move(entry)};
    Attack().InitWithData(entries);
    SetStat(*caster, Stat::AttackSpeed, interval);
  }

  // Waits for the missiles as well as the attack, since a shot can still be flying when the swing
  // is over. The assertions here end only this helper, not the test that called it.
  void Swing(UnitEntity& target) {
    ASSERT_TRUE(caster->UseSkill(0, &target));
    ASSERT_TRUE(RunUntil([&] { return !Attack().IsSkillProcessing() && MissilesInUse() == 0; }));
  }

  std::vector<Data::NormalAttack> entries;
};

TEST_F(NormalAttackTest, StartsOnlyOnAnAttackableTargetInRange) {
  Arm({.hits = {{}}});
  UnitEntity& hidden = Enemy(0, 2);
  hidden.buff->Apply<BuffInvincible>(&hidden, 5.0f);
  EXPECT_FALSE(caster->UseSkill(0, nullptr));
  EXPECT_FALSE(caster->UseSkill(0, &hidden));
  EXPECT_FALSE(caster->UseSkill(0, &Enemy(0, 8.1f)));

  UnitEntity& first = Enemy(0, 8);
  EXPECT_TRUE(caster->UseSkill(0, &first));
  // A running swing refuses a second target, even a nearer one, and keeps the first.
  EXPECT_FALSE(caster->UseSkill(0, &Enemy(1, 1)));
  EXPECT_EQ(Attack().target, &first);
}

// The clip lasts 0.6 s, and the unit table's interval is the hero's own.
TEST_F(NormalAttackTest, TheHitFollowsTheClipAsItIsSqueezedOrStretched) {
  // Read before the first Arm, which overwrites this very stat.
  const float usual = caster->combat->CurrentAttackSpeed();
  // The hit lies halfway through the clip. An interval of 0.3 squeezes the 0.6 s clip to half, so
  // the hit falls at 0.15; one 0.6 s longer than usual doubles it, so 0.3 becomes 0.6. Without a
  // clip there is nothing to stretch and the hit stays at 0.3.
  const struct {
    Data::AnimationDefine clip;
    float interval;
    float hitTime;
  } cases[] = {{Data::AnimationDefine::Attack1, usual, 0.3f},
               {Data::AnimationDefine::Attack1, 0.3f, 0.15f},
               {Data::AnimationDefine::Attack1, usual + 0.6f, 0.6f},
               {Data::AnimationDefine::None, usual + 0.6f, 0.3f}};
  for (const auto& [clip, interval, hitTime] : cases) {
    SCOPED_TRACE(interval);
    Restart();
    Arm({.animationName = clip, .hits = {{.time = 0.3f}}}, interval);
    ASSERT_TRUE(caster->UseSkill(0, &Enemy(0, 2)));
    // The skill is complete once the hit has fallen, but it goes on processing until the interval
    // is up. The two waits measure one moment each.
    ASSERT_TRUE(RunUntil([&] { return Attack().IsSkillComplete(); }));
    EXPECT_NEAR(Attack().elapsedTime, hitTime, 2 * kFrame);
    ASSERT_TRUE(RunUntil([&] { return !Attack().IsSkillProcessing(); }));
    EXPECT_NEAR(Attack().elapsedTime, interval, 2 * kFrame);
  }
}

TEST_F(NormalAttackTest, HitShapesTakeTheirOwnVictims) {
  // The target is at (3, 0). Radius 2 around it takes in both neighbours, each exactly 2 away.
  // Type 2 reaches the unit ahead at 5 but not the one 2 to the side. Type 3 is centred on the
  // attacker, so radius 3 finds the unit 2 behind it and misses those at 5 and about 3.6.
  const struct {
    Data::HitTrigger hit;
    std::array<float, 3> lost;  // Beyond the target, beside it, behind the attacker.
  } cases[] = {{{.type = 0}, {0, 0, 0}},
               {{.type = 1, .radius = 2}, {40, 40, 0}},
               {{.type = 2, .radius = 1, .degree = 6}, {40, 0, 0}},
               {{.type = 3, .radius = 3}, {0, 0, 40}}};
  for (const auto& [hit, lost] : cases) {
    SCOPED_TRACE(hit.type);
    Restart();
    Arm({.hits = {hit}});
    UnitEntity& target = Enemy(3, 0);
    const std::array others = {&Enemy(5, 0), &Enemy(3, 2), &Enemy(-2, 0)};
    Swing(target);
    EXPECT_EQ(LifeLost(target), 40);
    for (size_t i = 0; i < others.size(); ++i) EXPECT_EQ(LifeLost(*others[i]), lost[i]) << i;
  }
}

TEST_F(NormalAttackTest, DamageIsSplitOverTriggersAndOnlyHitsTakeTheRate) {
  Arm({.damageRate = 2, .hits = {{}}, .projectiles = {{.time = 0.1f, .speed = 20}}});
  UnitEntity& target = Enemy(0, 4);
  Swing(target);
  // Two triggers share the 40, which makes 20 each. The rate of 2 doubles the hit to 40 and leaves
  // the shot at 20.
  EXPECT_EQ(LifeLost(target), 40 + 20);
}

TEST_F(NormalAttackTest, AShotRemembersItsOwnSwing) {
  Arm({.damageType = 1, .projectiles = {{.speed = 4, .radius = 2}}}, 0.3f);
  UnitEntity& target = Enemy(0, 6);
  UnitEntity& beside = Enemy(1, 6);
  ASSERT_TRUE(caster->UseSkill(0, &target));
  // At speed 4 the shot needs about 1.5 s to cover 6 units, so it is still flying when the 0.3 s
  // swing has ended and the attack is given new data and a new target.
  Play(0.5f);

  const std::vector<Data::NormalAttack> empty = {{.range = 8}};
  Attack().InitWithData(empty);
  UnitEntity& monster = PlaceUnit(1, Team::Neutral, {2, 0, 0});
  ASSERT_TRUE(caster->UseSkill(0, &monster));
  AwaitMissiles();
  // The loss of 100 and the hit on the neighbour show that the shot kept its own target, damage
  // type and radius.
  EXPECT_EQ(LifeLost(target), 100);
  EXPECT_EQ(LifeLost(beside), 100);
}

TEST_F(NormalAttackTest, AShotAtTheFallenDealsNothing) {
  Arm({.projectiles = {{.speed = 10, .radius = 2}}});
  UnitEntity& target = Enemy(0, 6);
  UnitEntity& beside = Enemy(1, 6);
  ASSERT_TRUE(caster->UseSkill(0, &target));
  Step(3);
  Kill(target);
  AwaitMissiles();
  // The neighbour is 1 away from the target and within the radius of 2, so it would be hurt if the
  // shot still went off.
  EXPECT_EQ(LifeLost(beside), 0);
}

TEST_F(NormalAttackTest, RapidShotAddsOneFollowUpThatPassivesDoNotCount) {
  Arm({.hits = {{.time = 0.1f}}});
  int swings = 0;
  Attack().cbNormalAttack.Add([&] {
    ++swings;
    // Set anew whenever the callback runs. If the follow-up ran it too, each swing would ask for
    // another and there would be no end.
    Attack().rapidShotCount = 2;
  });
  UnitEntity& target = Enemy(0, 2);
  Swing(target);
  EXPECT_EQ(swings, 1);
  EXPECT_EQ(LifeLost(target), 80);
  EXPECT_GE(Attack().elapsedTime, 2);
}

TEST_F(NormalAttackTest, HitsStealLifeStunAndStackOnEachVictimOnce) {
  Arm({.hits = {{.type = 1, .radius = 2}}});
  SetStat(*caster, Stat::Vampiric, 50);
  SetStat(*caster, Stat::OverlapDamage, 50);
  SetStat(*caster, Stat::StunRates, 100);
  SetStat(*caster, Stat::KnockbackRates, 100);
  caster->combat->SetCurrentLifePoint(100);
  UnitEntity& target = Enemy(0, 2);
  UnitEntity& beside = Enemy(1, 2);
  for (int swing = 0; swing < 3; ++swing) Swing(target);

  // The third hit in a row adds 50% of 40, hence 60. Both victims lose 140, and half of those 280
  // points comes back to the attacker as 140.
  EXPECT_EQ(LifeLost(beside), 40 + 40 + 60);
  EXPECT_EQ(caster->combat->CurrentLifePoint(), 100 + 140);
  EXPECT_TRUE(beside.buff->IsBuffActive(Code::Stunned));
  EXPECT_TRUE(StandsAt(beside, 1, 2));
}

TEST_F(NormalAttackTest, AnAttackerKilledByItsOwnHitFiresNothingMore) {
  // Neither trigger sets a time, so both are due in the same step; the hit comes first and the
  // reflected damage kills the attacker before the shot is fired.
  Arm({.hits = {{}}, .projectiles = {{.speed = 10}}});
  UnitEntity& target = Enemy(0, 4);
  target.buff->Apply<BuffReflectDamage>(&target, 5.0f, 10000.0f, 0.0f);
  ASSERT_TRUE(caster->UseSkill(0, &target));
  Step();
  EXPECT_FALSE(caster->IsAlive());
  EXPECT_EQ(MissilesInUse(), 0);
}

}  // namespace
}  // namespace kv

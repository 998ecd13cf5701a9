/*
 * Casts made-up presets from one hero and checks what they do to life, buffs, effects and
 * position. The tests go from starting a run, through its timing and interruption, to target
 * collection and timed effects. The SkillTest fixture teaches the presets to the caster, starts
 * the run and steps the battle until it ends. Its round numbers, 1000 life and 100 per plain hit,
 * let the expected losses be worked out by hand. Tests that go through many cases call Restart for
 * each, so that no buff or unit carries over.
 */
#include "ai/vex_component_ai.h"
#include "battle/world/vex_component_achievement.h"
#include "combat/skills/skill_normal_attack.h"
#include "combat/skills/skill_test.h"

namespace kv {
namespace {

using SpecialAttackTest = SkillTest;

TEST_F(SpecialAttackTest, ARefusedStartChangesNothing) {
  UnitEntity& near = Enemy(0, 2);
  Teach(kAtEnemy, {Harmful({.type = Type::NormalHit})});
  EXPECT_FALSE(caster->UseSkill(1, nullptr));
  // The enemy is 9 away and the taught range is 8.
  EXPECT_FALSE(caster->UseSkill(1, &Enemy(0, 9)));

  Teach(kAtOwner, {});
  EXPECT_FALSE(caster->UseSkill(1, &near)) << "no preset";
  // The first preset could run, yet one that has nothing to act on refuses the whole start.
  Teach(kAtOwner, {{}, {.type = Type::RebirthLastHero}});
  EXPECT_FALSE(caster->UseSkill(1, &near)) << "nobody has fallen";
  Teach(kAtOwner, {{.type = Type::Heal}});
  // The taunt holds back even a heal that the caster aims at itself.
  caster->buff->Apply<BuffAggro>(&near, 1.0f, &near);
  EXPECT_FALSE(caster->UseSkill(1, &near)) << "taunted";

  // A cooldown value of 1 means ready: none of the refusals has started it or counted as a skill
  // used.
  EXPECT_EQ(Skill().GetCoolTime(), 1);
  EXPECT_EQ(caster->Achievement()->skill, 0);
}

TEST_F(SpecialAttackTest, ARunStopsTheSwingBlocksOthersAndStartsItsCooldown) {
  UnitEntity& target = Enemy(0, 2);
  // A swing is begun first so that the skill has one to stop.
  ASSERT_TRUE(caster->UseSkill(0, &target));
  // The record is changed after it was taught and before it is used, which gives the run a length
  // of 1 second.
  Teach(kAtEnemy, {{}}).totalProcessTime = 1;
  ASSERT_TRUE(caster->UseSkill(1, &target));
  EXPECT_FALSE(caster->combat->IsNormalAttackProcessing());
  EXPECT_FALSE(caster->UseSkill(0, &target));
  EXPECT_FALSE(caster->UseSkill(2, &target));
  EXPECT_EQ(caster->Achievement()->skill, 1);

  Finish();
  EXPECT_TRUE(Skill().IsSkillComplete());
  // The value is the share of the cooldown that has passed. The cooldown counts from the start of
  // the run, so after 1 of 5 seconds it is 0.2.
  EXPECT_NEAR(Skill().GetCoolTime(), 0.2f, 0.01f);
  EXPECT_FALSE(caster->UseSkill(1, &target));
  // 1 second of running and 4.1 of waiting just pass the 5 seconds.
  Play(4.1f);
  EXPECT_TRUE(caster->UseSkill(1, &target));
}

TEST_F(SpecialAttackTest, ThePlayerWalksIntoRangeUnlessInAutomaticMode) {
  // The player takes the caster's place, since Skill() reads from this pointer. It starts 9.5 from
  // the target, beyond the range of 8.
  caster = &PlacePlayer(kHero, {0, 0, -5});
  UnitEntity& target = Enemy(0, 4.5f);
  Step(3);
  Teach(kAtEnemy, {Harmful({.type = Type::NormalHit})});
  // The call reports false because nothing is cast yet, but the order is kept: the damage awaited
  // below comes without a second call.
  EXPECT_FALSE(caster->UseSkill(1, &target));
  EXPECT_EQ(Skill().GetCoolTime(), 1);
  EXPECT_TRUE(RunUntil([&] { return LifeLost(target) > 0; }));
  Finish();

  caster->AI()->SetAIType(VexComponent_AI::AIType::Hero, true);
  // The cooldown is cleared so that it cannot be the reason for the refusal that follows.
  Skill().remainingCoolTime = 0;
  EXPECT_FALSE(caster->UseSkill(1, &Enemy(0, 6)));
}

TEST_F(SpecialAttackTest, OnePresetFinishesInAFrameAndAllRunHoweverLate) {
  UnitEntity& target = Enemy(0, 2);
  const Preset now = Harmful({.type = Type::NormalHit});
  // Two presets are due at once and the third after 1 second. Each step runs one of the due
  // presets, so the losses read 100, 200 and 300.
  Begin(kAtEnemy, {now, now, Harmful({.type = Type::NormalHit, .time = 1})}, &target);
  Step();
  EXPECT_EQ(LifeLost(target), 100);
  Step();
  EXPECT_EQ(LifeLost(target), 200);
  // The record has no process time of its own, yet the run must last until the third preset has
  // fired.
  Finish();
  EXPECT_EQ(LifeLost(target), 300);
}

TEST_F(SpecialAttackTest, ATriggerStillToComeLeavesTheRunIncomplete) {
  // The sound is due at 3 seconds, but the run is over as soon as its one empty preset is done. It
  // has then ended without being complete.
  Teach(kAtOwner, {{}}).sounds = {{.name = "Dash", .time = 3}};
  ASSERT_TRUE(caster->UseSkill(1, nullptr));
  Finish();
  EXPECT_FALSE(Skill().IsSkillComplete());
}

TEST_F(SpecialAttackTest, StoppingPutsAwayWhatTheRunHeld) {
  UnitEntity& target = Enemy(0, 6);
  // The two presets hide the model and raise the mound, and the record's own effect adds the
  // fists, so there are three things to put away.
  Teach(kAtEnemy, {{.type = Type::Visible, .targetType = kSelf},
                   {.type = Type::Burrow, .hitEffect = "Grimsby_Mound", .sharedValue = {{1, 5}}}})
      .effects = {{.name = "Cairn_Fists"}};
  ASSERT_TRUE(caster->UseSkill(1, &target));
  Play(0.2f);
  // Checks that the run really holds these things; without it the checks after the stop could pass
  // for a run that never showed them.
  ASSERT_EQ(EffectsInUse("Grimsby_Mound") + EffectsInUse("Cairn_Fists"), 2);
  ASSERT_FALSE(IsModelShown(*caster));

  caster->buff->Apply<BuffStunned>(&target, 1.0f);
  Step(2);
  EXPECT_TRUE(Skill().IsSkillProcessing()) << "a stun does not stop a run";
  caster->buff->Apply<BuffFear>(&target, 1.0f);
  // No step comes between the fear and this check, so the stop must happen within Apply.
  EXPECT_FALSE(Skill().IsSkillProcessing());
  EXPECT_EQ(EffectsInUse("Grimsby_Mound") + EffectsInUse("Cairn_Fists"), 0);
  EXPECT_TRUE(IsModelShown(*caster));
}

TEST_F(SpecialAttackTest, ACasterKilledByItsOwnHitStaysWhereItFell) {
  UnitEntity& target = Enemy(0, 4);
  // The caster has 1000 life and its hit is worth 100, so the hit sent back unchanged would not
  // kill. The buff is given values large enough that it does.
  target.buff->Apply<BuffReflectDamage>(&target, 5.0f, 10000.0f, 0.0f);
  Cast(kAtEnemy,
       {Harmful({.type = Type::MultiHit, .bulletCount = 3, .targetType = kEnemies}),
        {.type = Type::Teleport}},
       &target);
  // Gives a teleport that still ran after the death time to show.
  Play(0.5f);
  EXPECT_FALSE(caster->IsAlive());
  // The caster began at the origin and must be found at the target's place, with the later preset
  // no longer moving it.
  EXPECT_TRUE(StandsAt(*caster, 0, 4));
}

TEST_F(SpecialAttackTest, BadDataIsReportedOrSkippedAndLeavesTheCasterFree) {
  UnitEntity& target = Enemy(0, 2);
  // 99 is no preset type. Cast waits for the end of the run, so this also shows that an unknown
  // type does not hang it.
  Cast(kAtEnemy, {{.type = static_cast<Type>(99)}}, &target);
  EXPECT_NE(Log::LastError().find("99"), std::string::npos);
  // One summon is asked for, with its code in column 1 of row 2. No unit has the code 4242, and
  // the log must name it.
  Cast(kAtOwner, {{.type = Type::Summon, .sharedValue = {{1}, {5}, {0, 4242}}}});
  EXPECT_NE(Log::LastError().find("4242"), std::string::npos);
  // The errors up to here are wanted. Taking the count now, before the next cast, keeps any later
  // error unexpected.
  expectedErrors = Log::ErrorCount();

  // The shot names an effect that gives it nothing to show, but it must still fly and deal its
  // 100.
  Cast(kAtEnemy,
       {Harmful({.type = Type::NormalFire, .projectileEffect = "None", .bulletSpeed = 20})},
       &target);
  AwaitMissiles();
  EXPECT_EQ(LifeLost(target), 100);
  // Slot 0 is accepted only if no run is left holding the caster.
  EXPECT_TRUE(caster->UseSkill(0, &target));
}

// Empty records are what a designer's first draft looks like.
TEST_F(SpecialAttackTest, EveryPresetEndsWithNoValuesAndNoTarget) {
  for (int type = 0; type <= static_cast<int>(Type::ConditionHit); ++type) {
    // One aim has no flag set and the other is the caster itself, so neither gives the preset a
    // target.
    for (const Data::TargetType aim : {Data::TargetType{}, kAtOwner}) {
      SCOPED_TRACE(type);
      Restart();
      Cast(aim, {{.type = static_cast<Type>(type), .coefficient = {}}});
      Step(2);
      // A direction of zero length that was normalized would turn the position into NaN, which
      // this catches.
      EXPECT_TRUE(std::isfinite(Length(caster->Position())));
    }
  }
}

TEST_F(SpecialAttackTest, ValuesGrowWithLevelAndCoefficientsSpanTheirRange) {
  // At level 1 the coefficient is drawn between its first value, 1, and its last, 1.5. The second
  // value, 2, is what it gains with level.
  const Preset preset{.coefficient = {1, 2, 0, 0, 0, 1.5f},
                      .sharedValue = {{10, 20}, {50, 0, 1, 0}}};
  // Row 1 asks for 50 percent, here of the caster's 40 damage, which makes 20.
  EXPECT_EQ(Skill().GetSharedDamageByLevel(preset, 1).amount, 20);
  const float drawn = Skill().GetCoefficient(preset);
  EXPECT_TRUE(drawn > 1 && drawn < 1.5f) << drawn;
  // This kind of skill takes the first value as it is and draws nothing.
  EXPECT_EQ(SkillGuardianSpecial().GetCoefficient(preset), 1);

  Skill().level = 10;
  // Row 0 starts at 10 and gains nearly all of its 20 by level 10: 10 + 19.996. The coefficient
  // grows alike, from 1 to almost 3.
  EXPECT_NEAR(Skill().GetSharedValueByLevel(preset, 0), 29.996f, 0.001f);
  EXPECT_GT(Skill().GetCoefficient(preset), 2.99f);
}

TEST_F(SpecialAttackTest, Collection) {
  // The order matters twice: the enum below indexes this list, and the results are compared as
  // vectors, so units must also be collected in the order shown.
  const std::vector<UnitEntity*> units = {caster,
                                          &Ally(1, 0),
                                          &Enemy(0, 5),
                                          &Enemy(3, 5),
                                          &Enemy(0, 8),
                                          &Enemy(4, 0),
                                          &PlaceUnit(2001, Team::Red, {-3, 0, 5})};
  enum { kCaster, kAlly, kTarget, kBeside, kBeyond, kFlank, kTower };
  // In the circle of 2.5 around (0, 5), the fighters at (3, 5) and (0, 8) stand 3 away and still
  // count, as their size of 0.5 reaches in. The fan of 20 degrees drops the one at (3, 5), which
  // is about 31 degrees off the line from the caster. The unaimed box reaches 6 ahead, so it takes
  // the enemy at 5 and leaves those at 8 and at the side.
  const struct {
    const char* name;
    Preset preset;
    int center;
    std::vector<int> collected;
  } cases[] = {
      {"no radius", {}, kTower, {kTower}},
      {"the caster as its own enemy", {.targetType = kEnemies}, kCaster, {}},
      {"a radius and no side", {.radius = 3}, kTarget, {}},
      {"the caster alone", {.radius = 3, .targetType = kSelf}, kTarget, {kCaster}},
      {"allies", {.radius = 3, .targetType = kAllies}, kCaster, {kCaster, kAlly}},
      {"a circle", {.radius = 2.5f, .targetType = kEnemies}, kTarget, {kTarget, kBeside, kBeyond}},
      {"a fan from the caster",
       {.radius = 3, .degree = 20, .targetType = kEnemies},
       kTarget,
       {kTarget, kBeyond}},
      {"an unaimed box",
       {.type = Type::AreaHit, .radius = 6, .degree = 2, .targetType = kEnemies},
       kCaster,
       {kTarget}},
  };
  for (const auto& [name, preset, center, collected] : cases) {
    std::vector<UnitEntity*> expected;
    for (const int index : collected) expected.push_back(units[index]);
    EXPECT_EQ(Skill().CollectingTargetUnits(preset, units[center]), expected) << name;
  }

  // Under this buff the sides are swapped for the caster: its enemies are now its ally, and it
  // does not collect itself.
  caster->buff->Apply<BuffTempt>(units[kTarget], 1.0f);
  EXPECT_EQ(Skill().CollectingTargetUnits({.radius = 9, .targetType = kEnemies}, caster),
            std::vector{units[kAlly]});
}

TEST_F(SpecialAttackTest, TheCommonHitDrainsLifeAndShowsOneEffect) {
  UnitEntity& first = Enemy(0, 2);
  UnitEntity& second = Enemy(2, 0);
  // The caster must be short of life for a drain to show.
  caster->combat->SetCurrentLifePoint(100);
  Cast(kAtOwner, {Harmful({.type = Type::NormalHit,
                           .time = 0.2f,
                           .radius = 3,
                           .hitEffect = "Rowan_Impact",
                           .bulletSpeed = 25,
                           .bulletCount = 1,
                           .targetType = kEnemies})});
  EXPECT_EQ(LifeLost(first) + LifeLost(second), 200);
  // Two hits of 100 give back 50, a quarter, which matches the 25 in bulletSpeed taken as a
  // percentage.
  EXPECT_EQ(caster->combat->CurrentLifePoint(), 150);
  // Two units were hit, but the effect is shown once.
  EXPECT_EQ(EffectsInUse("Rowan_Impact"), 1);
}

TEST_F(SpecialAttackTest, EachTimedEffectGoesToItsUnit) {
  const auto onVictim = {Code::Aggro,
                         Code::MakeAggro,
                         Code::ChangeStatus,
                         Code::Stunned,
                         Code::Knockback,
                         Code::Airborne,
                         Code::Immune,
                         Code::Dazzle,
                         Code::Shield,
                         Code::DotDamage,
                         Code::DotHeal,
                         Code::OverRecovery,
                         Code::ReflectDamage,
                         Code::Invincible,
                         Code::Awakening,
                         Code::Marking,
                         Code::Degeneration,
                         Code::Weakened,
                         Code::Silence,
                         Code::FixedPosition,
                         Code::Tempt,
                         Code::Hide,
                         Code::Trasform,
                         Code::Frozen,
                         Code::Flame,
                         Code::Fear,
                         Code::DelayHit,
                         Code::Exhaustion,
                         Code::Pollution,
                         Code::Poisoning,
                         Code::ImproveNormalAttack,
                         Code::ReturningDamage,
                         Code::ConditionBuff,
                         Code::Overloaded,
                         Code::PropertyImprove,
                         Code::TimeBombShield,
                         Code::DamageReturning,
                         Code::Blind,
                         Code::GainHPOnSkill};
  const auto onCaster = {Code::Vampiric, Code::DamageArea, Code::NormalAttackEffect,
                         Code::DamageReduce};
  // Goes through the whole enum, so a code in neither list must be active on neither unit, and a
  // newly added code that lands on one of them fails until it is listed.
  for (int number = 0; number < static_cast<int>(Code::MaxBuffCount); ++number) {
    const auto code = static_cast<Code>(number);
    if (code == Code::Generate) continue;
    SCOPED_TRACE(Data::ToString(code));
    Restart();
    UnitEntity& target = Enemy(0, 3);
    Cast(kAtEnemy,
         {{.type = Type::TargetBuff,
           .buffAffect = code,
           .sharedValue = {{2, 0, 2}, {10, 2}, {2}, {2}}}},
         &target);
    // Both sides are bools: the buff is active exactly when the code stands in the list.
    EXPECT_EQ(target.buff->IsBuffActive(code), std::ranges::count(onVictim, code) == 1);
    EXPECT_EQ(caster->buff->IsBuffActive(code), std::ranges::count(onCaster, code) == 1);
  }
}

TEST_F(SpecialAttackTest, TimedEffectsReadTheirRows) {
  // The 500 missing at the start and the hit of 100 make 600, and the rest is the buff's doing.
  // DelayHit adds its 70 once although it was laid twice. The shield takes 60 off the hit, 6
  // percent of 1000 life, and DotHeal gives back 40.
  const struct {
    Code code;
    Data::SharedValues rows;
    float lost;  // By a target that starts 500 short, after two casts and a hit of 100.
  } cases[] = {{Code::DotDamage, {{2}, {50, 0, 1, 1}}, 700},
               {Code::Poisoning, {{2.5f}, {50, 0, 1, 0}}, 640},
               {Code::DelayHit, {{1}, {70}}, 670},
               {Code::DamageArea, {{0, 2}, {10}, {0}, {2.5f}}, 660},
               {Code::DamageArea, {{0, 2, 2, 1}, {10}, {0}, {2.5f}}, 600},
               {Code::Shield, {{2}, {6}}, 540},
               {Code::Marking, {{2, 0, 1}}, 650},
               {Code::DotHeal, {{10}, {3, 2.5f}}, 560}};
  for (const auto& [code, rows, lost] : cases) {
    SCOPED_TRACE(Data::ToString(code));
    Restart();
    UnitEntity& target = Enemy(0, 3);
    // Starting at half life leaves room for healing to show as well as damage.
    target.combat->SetCurrentLifePoint(500);
    const Preset lay{.type = Type::TargetBuff, .buffAffect = code, .sharedValue = rows};
    Cast(kAtEnemy, {lay, lay, Harmful({.type = Type::NormalHit})}, &target);
    // Lets the buffs that work over time or after a delay play on before the loss is read.
    Play(4);
    EXPECT_NEAR(LifeLost(target), lost, 0.01f);
  }
}

}  // namespace
}  // namespace kv

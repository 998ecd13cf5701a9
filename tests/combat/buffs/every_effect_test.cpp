// What must hold for all timed effects alike: however one ends, it leaves nothing behind.

#include <set>

#include "combat/combat_fixture.h"
#include "combat/missiles/missile_factory.h"
#include "combat/skills/skill_normal_attack.h"
#include "engine/core/random.h"

namespace kv {
namespace {

using BasisBuffDefine::ChangeOf;
using Effect = std::shared_ptr<BuffBase>;
using Maker = std::function<Effect(UnitEntity& caster, UnitEntity& bearer)>;

// Long enough that 1.2 seconds of play leave a timed effect in the middle of its life, and short
// enough that the 4 seconds played afterwards outlast it.
constexpr float kSeconds = 2;
constexpr auto kPhysical = Affect::DamageType::Physical;
constexpr const char* kLook = "TestLook";

template <class T, class... Args>
Maker Make(Args... args) {
  // The arguments are captured by copy, so a maker can be called any number of times after Make
  // has returned. Each call builds a new effect, since the effect keeps state of its own, such as
  // whether it is active.
  return [=](UnitEntity&, UnitEntity&) { return std::make_shared<T>(args...); };
}

// For the effects whose look is named after they are made.
template <class T, class... Args>
Maker MakeWithLook(Args... args) {
  return [=](UnitEntity&, UnitEntity&) {
    auto effect = std::make_shared<T>(args...);
    effect->effectName = kLook;
    return effect;
  };
}

Data::SkillPreset MakePreset(BuffDefine::Code code, Data::SharedValues values) {
  Data::SkillPreset preset;
  preset.buffAffect = code;
  preset.sharedValue = std::move(values);
  // All the looks share one name. What counts in these tests is that each look is given back, not
  // which one it is.
  preset.hitEffect = preset.fireEffect = preset.customBuffEffect = kLook;
  preset.customBuffEffect2 = code == BuffDefine::Code::Summon ? "Socket_Top" : kLook;
  return preset;
}

Effect MakeGrab(UnitEntity& caster, UnitEntity& bearer) {
  // The hook starts at the bearer and travels to the caster, and its receiver returns it to the
  // pool on arrival. Each call takes a missile of its own, so that two grabs never share a hook.
  MissileObject& hook = MissileFactory::Singleton().GetNewMissile();
  hook.SetPosition(bearer.Position());
  hook.mover.InitMoveToPointMover(caster.Position(), 2);
  hook.SetReceiver([](MissileObject& self) { MissileFactory::Singleton().DeactiveMissile(&self); });
  return std::make_shared<BuffGrab>(hook);
}

Effect MakeSummon(UnitEntity&, UnitEntity&) {
  // Built once and kept for the whole run, so the preset outlives every effect made from it.
  static const Data::SkillPreset preset = MakePreset(
      BuffDefine::Code::Summon, {{2}, {kSeconds}, {0, 10010}, {50}, {0}, {1, 0}, {0}, {-1}});
  auto summon = std::make_shared<BuffSummon>(preset, 1);
  // Both extra behaviours are switched on, so that their clean-up is tried together with that of
  // the summon.
  summon->isExchange = summon->isKnockback = true;
  return summon;
}

Effect MakeDecoy(UnitEntity&, UnitEntity&) {
  auto summon = std::make_shared<BuffSummon>(kSeconds);
  summon->isDummy = true;
  return summon;
}

Effect MakeBuffArea(UnitEntity&, UnitEntity& bearer) {
  static const Data::SkillPreset preset =
      MakePreset(BuffDefine::Code::ChangeStatus, {{30}, {1, 0, 10}, {-50}});
  // The area works on the side hostile to the bearer, which is the caster's. This is one reason
  // why an ending is checked on both units.
  return std::make_shared<BuffArea>(kSeconds, 8, bearer.Position(), preset, 1,
                                    bearer.GetEnemyForce());
}

// One of each class, and each form that has a clean-up of its own.
std::vector<Maker> AllEffects() {
  using Stat = Info::Status::Type;
  using Condition = ActivateBuffConditionType;
  // A new effect class belongs in this list, and so does a new form of an old class when it cleans
  // up differently. EveryCodeHasItsEffect notices a code that no entry covers, but not a second
  // form of a code already here. The amounts are kept small so that the bearer survives the
  // effects that are not meant to kill.
  return {
      Make<BuffStunned>(kSeconds, true, true),
      Make<BuffAbsoluteCapture>(kSeconds),
      Make<BuffSilence>(kSeconds),
      Make<BuffTempt>(kSeconds),
      Make<BuffTransform>(kSeconds, 0),
      Make<BuffTransform>(kSeconds, 1),
      Make<BuffFrozen>(kSeconds),
      Make<BuffRootFetter>(kSeconds, 30),
      Make<BuffExhaustion>(kSeconds),
      Make<BuffBlind>(kSeconds, 10),

      Make<BuffKnockback>(3, kSeconds),
      Make<BuffAirborne>(kSeconds),
      Make<BuffBackstep>(kSeconds, 3, kForward),
      Make<BuffDazzle>(kSeconds),
      MakeGrab,
      Make<BuffFear>(kSeconds),
      Make<BuffFixedPosition>(kSeconds),

      Make<BuffDotDamage>(kSeconds, 10, kPhysical),
      Make<BuffFlame>(kSeconds, 10, kPhysical),
      Make<BuffPoisoning>(kSeconds, 10, kPhysical),
      Make<BuffPollution>(kSeconds, 10, kPhysical),
      Make<BuffFlameAura>(5, 1, BuffBase::kUnlimited),
      Make<BuffDelayHit>(kSeconds, false, 10, kPhysical, kLook, kLook, 1),
      Make<BuffOverloaded>(kLook, kSeconds, ChangeOf(Stat::Damage), 50, 5),
      MakeWithLook<BuffDegeneration>(kSeconds, -5),

      MakeWithLook<BuffDotHeal>(kSeconds, 1, 5),
      Make<BuffOverRecovery>(kSeconds, 10),
      Make<BuffRegeneration>(100, 1, kSeconds),
      Make<BuffRegenerationUp>(100, 5, kSeconds),
      Make<BuffRecovery>(10),
      Make<BuffGainHPOnSkill>(kSeconds, -5, 0, kLook),
      [](auto& caster, auto&) { return std::make_shared<BuffVampiric>(&caster, 10, 1, kLook); },
      Make<BuffVampiricActvie>(20, 0, 1, kLook, kLook),

      MakeWithLook<BuffChangeStatus>(kSeconds, ChangeOf(Stat::HP), 0, 33.3f),
      Make<BuffAwakening>(kSeconds, 50),
      MakeWithLook<BuffWeakened>(kSeconds, 50),
      Make<BuffIncreasePower>(kSeconds, 10),
      Make<BuffAbsorptionCapacity>(kSeconds, 2, -10),
      Make<BuffDamageReduce>(kSeconds, BuffDamageTable::Type::All, 10),
      Make<BuffDamageReduce>(kSeconds, BuffDamageTable::Type::Total, 10),
      Make<BuffDamageAbsorption>(kSeconds, BuffDamageTable::Type::Magical, 10),
      Make<BuffComaResistance>(30),
      Make<BuffComaTransitionResistance>(30),
      Make<BuffCondition>(Condition::enemyMagicDamage, Stat::None, Stat::None, kSeconds, 20, 0),
      Make<BuffCondition>(Condition::unitHPUpper, Stat::Damage, Stat::HP, kSeconds, 20, 50),
      Make<BuffCondition>(Condition::unitHPCurrent, Stat::Damage, Stat::None, kSeconds, 2, 0),

      Make<BuffImmune>(kSeconds, BuffImmune::kEverything),
      MakeWithLook<BuffInvincible>(kSeconds),
      Make<BuffHide>(kSeconds),
      Make<BuffBlitz>(kSeconds),
      Make<BuffPurify>(40),
      Make<BuffGravityField>(40),
      Make<BuffEvade>(40),
      Make<BuffCounter>(40),
      Make<BuffCureBadState>(),
      Make<BuffPropertyImmune>(std::array<bool, 6>{true}),
      Make<BuffPropertyImprove>(kSeconds, 10),

      MakeWithLook<BuffShield>(kSeconds, 100),
      Make<BuffTimeBombShield>(kSeconds, 100, 10, kLook, kLook, kLook),
      Make<BuffReflectDamage>(kSeconds, 50, 0),
      MakeWithLook<BuffReturningDamage>(kSeconds, 50),
      Make<BuffReturning>(kSeconds, 50),
      Make<BuffUndying>(kSeconds, 50, 50),
      Make<BuffRebirth>(50),

      MakeBuffArea,
      Make<BuffDamageArea>(kSeconds, 5, 10, kPhysical, kZero, kLook, kLook),
      Make<BuffGlobalBuff>(ChangeOf(Stat::MoveSpeed), 0, 10),
      Make<BuffGlobalWeakened>(10, Team::Blue),
      MakeSummon,
      MakeDecoy,
      [](auto& caster, auto&) { return BuffSummon::Skeleton(kSeconds, caster); },
      Make<BuffSelfDestruct>(kSeconds),
      Make<BuffTownPortal>(),

      [](auto& caster, auto&) { return std::make_shared<BuffAggro>(kSeconds, &caster); },
      Make<BuffMakeAggro>(kSeconds, 5),
      MakeWithLook<BuffMarking>(kSeconds, BuffMarking::Type::TargetMark),
      Make<BuffOverlapDamage>(10, 10),
      Make<BuffNormalAttackEffect>(kSeconds, 1, 0),
      Make<BuffImproveNormalAttack>(kSeconds, kLook, kLook, 2),
      Make<BuffGainSP>(kSeconds, 1, 1, kLook),
      Make<BuffRage>(10),
      Make<BuffAddRage>(kSeconds, 10),
      Make<BuffSynastryAttack>(kSeconds, 10),
      Make<BuffSynastryDefence>(kSeconds, 10),
  };
}

class EveryEffectTest : public CombatTest {
 protected:
  // Compares a unit with the stats taken before the effect. Both fighters are made alike, so the
  // bearer's earlier stats also serve for the caster. It expects a living unit, so a test in which
  // one dies has to allow time for its return first.
  static void ExpectUntouched(const UnitEntity& unit, const Info::Status& before) {
    const Combat& combat = *unit.combat;
    EXPECT_TRUE(unit.buff->ActiveBuffList().empty());
    EXPECT_TRUE(unit.basicBuff->Entries().empty());
    // The states are checked apart from the list of effects, because a state could stay set after
    // the effect that raised it has gone.
    for (int state = 0; state < BasisBuffDefine::kControlCount; ++state) {
      EXPECT_FALSE(unit.IsBuffActive(State{state})) << "state " << state;
    }
    EXPECT_EQ(combat.CombatStatus().constant, before.constant);
    EXPECT_EQ(combat.CombatStatus().percent, before.percent);
    EXPECT_EQ(combat.shieldBuff, nullptr);
    EXPECT_EQ(combat.buffDamageReduce, Combat::DamageTable{});
    EXPECT_EQ(combat.buffDamageAbsorption, Combat::DamageTable{});
    EXPECT_EQ(combat.buffComaResistance + combat.buffComaTransitionResistance, 0);
    EXPECT_FALSE(combat.IsTransparent());
    EXPECT_FALSE(combat.NormalAttack()->isImprove);
    // A callback left behind would go on acting for an effect that has ended, on every later
    // attack.
    EXPECT_TRUE(combat.NormalAttack()->cbNormalAttack.IsEmpty());
    EXPECT_TRUE(combat.NormalAttack()->cbNormalAttackHit.IsEmpty());
    EXPECT_TRUE(combat.GetSkill(1)->startCallback.IsEmpty());

    EXPECT_TRUE(unit.isAlive && Life(unit) > 0);
    // These catch what hiding, changing shape, shrinking or being thrown into the air could leave
    // on the model.
    EXPECT_TRUE(unit.Object().IsActiveSelf());
    EXPECT_EQ(unit.GetTransform().LocalScale(), kOne);
    EXPECT_EQ(unit.Position().y, 0);
  }
};

TEST_F(EveryEffectTest, EveryCodeHasItsEffect) {
  UnitEntity& unit = Fighter(Team::Blue);
  // These name what a passive or a preset does by itself.
  std::set<Code> codes = {Code::Generate,  Code::AdditionalDamage, Code::RapidShot,
                          Code::GenMinion, Code::FiveProperty,     Code::ClanCheckIn};
  // The effects are made but not applied, so one unit can stand for both caster and bearer.
  // Several makers share a code, and the set counts it once.
  for (const Maker& make : AllEffects()) codes.insert(make(unit, unit)->buffCode);
  codes.erase(Code::Invalid);
  // A code that is added without an entry in AllEffects leaves the set one short.
  EXPECT_EQ(codes.size(), static_cast<size_t>(Code::MaxBuffCount));
}

// The ways in which an effect can end. A new one needs a case in the switch below and a place in
// the list of test values, otherwise it is not run.
enum class Ending { Time, Removal, Replacement, BearersDeath, CastersDeath };

class EffectEndingTest : public EveryEffectTest, public testing::WithParamInterface<Ending> {};

TEST_P(EffectEndingTest, LeavesBothUnitsAsTheyWere) {
  for (const Maker& make : AllEffects()) {
    // A new field for each effect, so that what one leaves behind cannot be blamed on the next.
    StartEmpty();
    UnitEntity& caster = Fighter(Team::Blue);
    UnitEntity& bearer = Fighter(Team::Red, {4, 0, 0});
    // A copy and not a reference, because the stats of the living unit change while the effect
    // runs.
    const Info::Status before = bearer.combat->CombatStatus();
    const int children = bearer.Object().ChildCount();

    // Holding the effects here keeps them alive after the container has let go of them, so they
    // can still be asked about and stopped.
    std::vector<Effect> effects = {make(caster, bearer)};
    SCOPED_TRACE(Data::ToString(effects[0]->buffCode));
    ASSERT_TRUE(bearer.buff->ApplyBuff(effects[0], &caster));
    Play(1.2f);

    switch (GetParam()) {
      // Nothing to do: the play after the switch runs past the two seconds.
      case Ending::Time: break;
      case Ending::Removal: bearer.buff->RemoveBuff(effects[0]->buffCode); break;
      case Ending::Replacement:
        // The second effect comes from the bearer itself, so the two differ in their caster. The
        // result is not checked, since a repeat may be refused: a second self-destruct kills its
        // bearer.
        bearer.buff->ApplyBuff(effects.emplace_back(make(caster, bearer)), &bearer);
        break;
      case Ending::BearersDeath: Kill(bearer); break;
      case Ending::CastersDeath: Kill(caster); break;
    }
    // Only these two endings must stop the effect at once. One that is merely replaced may be
    // prolonged instead, and one whose caster dies may run on.
    if (GetParam() == Ending::Removal || GetParam() == Ending::BearersDeath) {
      EXPECT_FALSE(effects[0]->isActive);
    }

    Play(4);
    for (const Effect& effect : effects) {
      // An effect without a time limit would outlast any amount of play, so it is ended by hand.
      if (effect->totalDuration == BuffBase::kUnlimited) effect->StopBuffing();
    }
    // Time for a respawn, and for the last bursts to play out.
    Play(5);

    ExpectUntouched(caster, before);
    ExpectUntouched(bearer, before);
    // A look or a model still attached to the bearer would show as an extra child.
    EXPECT_EQ(bearer.Object().ChildCount(), children);
    EXPECT_EQ(LooksInUse(), 0);
    // Summons fight for the bearer's side, and they too must be gone when their effect is over.
    EXPECT_TRUE(LivingSummons(Team::Red).empty());
  }
}

// Runs the whole list of effects once for each ending, as five separate tests, so a failure names
// the ending by its index and the trace names the effect.
INSTANTIATE_TEST_SUITE_P(Each, EffectEndingTest,
                         testing::Values(Ending::Time, Ending::Removal, Ending::Replacement,
                                         Ending::BearersDeath, Ending::CastersDeath));

TEST_F(EveryEffectTest, ACrowdSurvivesAStormOfEffectsHitsAndDeaths) {
  const Bounds kMap{kZero, Vec3(37.5f)};
  // The test takes its own choices from this generator, and the constant seed makes it draw the
  // same numbers in each run.
  Random random(11);
  const std::vector<Maker> makers = AllEffects();
  // The upper bound of Range is the size of the list and must stay exclusive, or the index would
  // run past the end. The list must not be empty.
  const auto pick = [&](const auto& list) {
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
  };
  // Stands just to the right of where the heroes start, so that forced moves and chases run into
  // it.
  AddWall({3, 0, -4}, {4.5f, 0, 4});

  std::vector<UnitEntity*> heroes;
  for (int index = 0; index < 10; ++index) {
    const Team side = index % 2 == 0 ? Team::Blue : Team::Red;
    const Vec3 place(random.Range(-6.0f, 2.0f), 0, random.Range(-4.0f, 4.0f));
    // The first four, two on each side, carry a passive that makes them undying when they would
    // fall. They bring the case of a death that is called off.
    heroes.push_back(index < 4 ? &FighterWith(Data::PassiveSkill::Type::DyingEffect, Code::Undying,
                                              {{10, 10}, {2}}, side, place)
                               : &Fighter(side, place));
    // Heroes 0, 3, 6 and 9 reflect and the other six counter, so returned damage meets returned
    // damage all the time.
    SetStat(*heroes.back(), index % 3 == 0 ? Stat::ReflectRates : Stat::CounterRates, 20);
  }

  for (int frame = 0; frame < 4000; ++frame) {
    UnitEntity& caster = *pick(heroes);
    // The list is read anew in each frame, because summons join it and leave it while the fight
    // goes on.
    UnitEntity& unit = *pick(Side(random.Value() < 0.5f ? Team::Blue : Team::Red).unitList);
    const float roll = random.Value();
    // The roll splits the frames into 60 percent effects, 25 hits, 5 heals, 9 skills and 1
    // outright kill. Over 4000 frames that is about 2400 effects and 40 kills. One effect in
    // twenty, 0.03 of 0.6, comes without a caster.
    if (roll < 0.6f) {
      unit.buff->ApplyBuff(pick(makers)(caster, unit), roll < 0.03f ? nullptr : &caster);
    } else if (roll < 0.85f) {
      Affect::ApplyAffect(&caster, unit, random.Range(0.0f, 600.0f));
    } else if (roll < 0.9f) {
      Affect::ApplyHeal(&caster, unit, random.Range(0.0f, 600.0f));
    } else if (roll < 0.99f) {
      // Brings those who have respawned back into the crowd.
      if (caster.Position().x < -20 || caster.Position().x > 20) caster.SetPosition(kZero);
      caster.UseSkill(0, &unit);
    } else {
      Kill(unit);
    }
    // Frames of uneven length, down to almost nothing and up to a tenth of a second, make effects
    // end at every point of a step.
    Step(1, random.Range(0.0f, 0.1f));

    for (const GamePlayTeamInfo& side : World().teamInfo) {
      for (const UnitEntity* each : side.unitList) {
        // Checked after every frame with ASSERT, so the test stops at the first broken one. A life
        // that is NaN fails as well, since it compares false with both bounds.
        ASSERT_TRUE(Life(*each) >= 0 && Life(*each) <= each->combat->CurrentLifePointMax());
        ASSERT_TRUE(!each->isAlive || Life(*each) > 0) << "frame " << frame;
        ASSERT_TRUE(kMap.Contains(each->Position())) << "frame " << frame;
      }
    }
  }

  // When everyone has fallen, nothing may be held by anyone or on anyone.
  for (const GamePlayTeamInfo& side : World().teamInfo) {
    for (UnitEntity* unit : side.unitList) Kill(*unit);
  }
  // Gives time for flying missiles, the last bursts and the respawns to finish before anything is
  // counted.
  Play(10);
  for (const UnitEntity* hero : heroes) {
    EXPECT_TRUE(hero->basicBuff->Entries().empty());
    // The final sweep accounts for one death. A second shows that the storm itself felled this
    // hero, so the clean-up was tried in the middle of the fight.
    EXPECT_GT(hero->Achievement()->deathCount, 1);
  }
  // Each look taken from the pool during the storm must have been returned, whichever way its
  // effect ended.
  EXPECT_EQ(LooksInUse(), 0);
}

}  // namespace
}  // namespace kv

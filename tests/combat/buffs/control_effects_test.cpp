// Crowd control and forced moves.

#include "ai/vex_component_ai.h"
#include "ai/vex_unit_base_ai.h"
#include "battle/map/vex_tile_util.h"
#include "battle/world/entity_animation.h"
#include "combat/combat_fixture.h"
#include "combat/missiles/missile_factory.h"

namespace kv {
namespace {

class ControlEffectTest : public CombatTest {
 protected:
  // Blue stands to the left of red, so a push away from blue carries red towards positive x.
  UnitEntity& blue = Fighter(Team::Blue, {-2, 0, 0});
  UnitEntity& red = Fighter(Team::Red);
  Buff& onRed = *red.buff;

  bool IsStunned() const { return red.IsBuffActive(State::Stunned); }
  bool IsOnOpenGround() const { return VexTileUtil::IsMovableTile(red.Position()); }
};

TEST_F(ControlEffectTest, FixedModifiersReachTheStatTheyMean) {
  SetStat(red, Stat::Defense, 100);
  const Combat& combat = *red.combat;
  // Reads the stat while the effect is on and then stops the effect, so that the next reading
  // starts from the plain stats. Stopping has to undo the modifier at once, since no time passes
  // between two readings.
  const auto during = [&](std::shared_ptr<BuffBase> effect, float (Combat::*stat)() const) {
    onRed.ApplyBuff(effect, &blue);
    const float value = (combat.*stat)();
    effect->StopBuffing();
    return value;
  };
  using std::make_shared;
  EXPECT_FLOAT_EQ(during(make_shared<BuffDazzle>(1), &Combat::CurrentMoveSpeed), 1);
  EXPECT_FLOAT_EQ(during(make_shared<BuffFear>(1), &Combat::CurrentMoveSpeed), 2.5f);
  EXPECT_FLOAT_EQ(during(make_shared<BuffExhaustion>(1), &Combat::CurrentMoveSpeed), 1.5f);
  EXPECT_FLOAT_EQ(during(make_shared<BuffExhaustion>(1), &Combat::CurrentAttackSpeed), 1 / 0.3f);
  // Attack speed reads as a time, so slowing it by 50 percent doubles it: 1 / (1 - 0.5) = 2.
  EXPECT_FLOAT_EQ(during(make_shared<BuffRootFetter>(1, 50), &Combat::CurrentAttackSpeed), 2);
  EXPECT_FLOAT_EQ(during(make_shared<BuffBlind>(1, 10), &Combat::CurrentAccurancy), -100);
  EXPECT_FLOAT_EQ(
      during(make_shared<BuffFlame>(1, 0, DamageType::Magical), &Combat::CurrentDamageReduce), 80);
  EXPECT_FLOAT_EQ(during(make_shared<BuffAbsorptionCapacity>(1, 3, 10), &Combat::CurrentDamage),
                  130);
  EXPECT_FLOAT_EQ(during(make_shared<BuffUndying>(1, 40, 0), &Combat::CurrentDamage), 140);
}

TEST_F(ControlEffectTest, DisorderReductionShortensStunsAndSlides) {
  // A reduction of 500 halves both effects. The stun of 2 seconds ends after 1, between the checks
  // at 0.9 and 1.1, and the slide of 4 ends at x = 2.
  SetStat(red, Stat::ComaReduction, 500);
  onRed.Apply<BuffStunned>(&blue, 2);
  onRed.Apply<BuffKnockback>(&blue, 4);
  EXPECT_EQ(LooksInUse(), 1);
  Play(0.9f);
  EXPECT_TRUE(IsStunned());
  Play(0.2f);
  EXPECT_FALSE(IsStunned());
  EXPECT_NEAR(red.Position().x, 2, 0.01);
}

TEST_F(ControlEffectTest, NoForcedMoveEndsInAWall) {
  // The wall begins 1.6 to the right of red's starting place, and every move below drives red at
  // it or at a point inside or behind it.
  AddWall({1.6f, 0, -6}, {7, 0, 6});
  const auto hookInto = [&](Vec3 point) {
    MissileObject& hook = MissileFactory::Singleton().GetNewMissile();
    hook.SetPosition(red.Position());
    hook.mover.InitMoveToPointMover(point, 10);
    // The hook goes back to the pool when it arrives, which is what ends the grab.
    hook.SetReceiver([](MissileObject& it) { MissileFactory::Singleton().DeactiveMissile(&it); });
    return std::make_shared<BuffGrab>(hook);
  };
  const std::function<void()> kMoves[] = {
      [&] { onRed.Apply<BuffKnockback>(&blue, 5); },
      [&] { onRed.Apply<BuffBackstep>(&red, 0.5f, 5, kRight); },
      [&] {
        onRed.ApplyBuff(hookInto({5, 0, 0}), &blue);
      },
      [&] {
        // Fear drives the unit opposite to the way it faces, so looking left sends it right, into
        // the wall.
        red.LookAt(-kRight);
        onRed.Apply<BuffFear>(&blue, 0.9f);
      },
      [&] {
        // Blue stays on the far side of the wall after this, so this case comes last. The
        // knockback, which relies on blue standing to the left, would push the wrong way.
        blue.SetPosition({9, 0, 0});
        onRed.Apply<BuffDazzle>(&blue, 3);
      },
  };
  for (const auto& move : kMoves) {
    SCOPED_TRACE(&move - kMoves);
    red.SetPosition(kZero);
    move();
    Play(4);
    EXPECT_FALSE(IsStunned());
    EXPECT_TRUE(IsOnOpenGround());
    // Standing still would also keep red out of the wall, so it must have covered most of the way
    // there.
    EXPECT_GT(red.Position().x, 0.7f);
  }
}

TEST_F(ControlEffectTest, AKnockbackInMidAirLetsTheUnitComeDown) {
  onRed.Apply<BuffAirborne>(&blue, 1);
  Play(0.6f);
  EXPECT_GT(red.Position().y, 2);
  onRed.Apply<BuffKnockback>(&blue, 2, 1);
  Play(2);
  // The knockback must not leave red hanging at the height where it caught it.
  EXPECT_EQ(red.Position().y, 0);
}

TEST_F(ControlEffectTest, AUnitStopsReelingWhenTheLastThingThatHeldItEnds) {
  MissileObject& hook = MissileFactory::Singleton().GetNewMissile();
  const std::shared_ptr<BuffBase> holds[] = {std::make_shared<BuffGrab>(hook),
                                             std::make_shared<BuffKnockback>(1, 1),
                                             std::make_shared<BuffAirborne>(1)};
  for (const auto& hold : holds) {
    SCOPED_TRACE(static_cast<int>(hold->buffCode));
    onRed.ApplyBuff(hold, &blue);
    // A short stun that ends inside each hold. Its end must not bring the unit back to idle while
    // the hold still lasts.
    onRed.Apply<BuffStunned>(&blue, 0.2f);
    Play(0.5f);
    EXPECT_EQ(red.selfAnimation->RequestedAnimation(), Data::AnimationDefine::Stun);
    // Only the grab depends on the hook; the other two holds run out by themselves.
    MissileFactory::Singleton().DeactiveMissile(&hook);
    Play(1);
    EXPECT_EQ(red.selfAnimation->RequestedAnimation(), Data::AnimationDefine::Idle);
  }
}

TEST_F(ControlEffectTest, EveryLandingStunsOnceAndNeverSinksBelowTheGround) {
  for (const float seconds : {0.1f, 0.7f, 2.0f}) {
    // Blue serves all three rounds, so its count has to start from zero in each.
    blue.combatStats->Reset();
    auto airborne = std::make_shared<BuffAirborne>(seconds);
    airborne->SetStun(1);
    onRed.ApplyBuff(airborne, &blue);
    float lowest = 0;
    // 120 frames of a thirtieth make 4 seconds, enough for the longest flight of 2 and the stun of
    // 1. The height is read after every frame, because a dip below the ground could last just one.
    // Since lowest starts at 0, equality means that no frame went below it.
    for (int frame = 0; frame < 120; ++frame) {
      Step(1, 1.0f / 30);
      lowest = std::min(lowest, red.Position().y);
    }
    EXPECT_EQ(blue.combatStats->attack.stuntCount, 1) << seconds;
    EXPECT_EQ(lowest, 0) << seconds;
  }
}

TEST_F(ControlEffectTest, ADazzleLeadsToItsCasterAndGivesWayToStuns) {
  blue.SetPosition({-3, 0, 0});
  onRed.Apply<BuffDazzle>(&blue, 5);
  Play(3);
  // Three seconds at the dazzled speed of 1 would bring red all the way to blue at -3. It halts
  // 1.5 short of its caster instead.
  EXPECT_NEAR(red.Position().x, -1.5, 0.1);

  onRed.Apply<BuffStunned>(&blue, 1);
  EXPECT_EQ(onRed.GetActiveBuff(Code::Dazzle), nullptr);
  // While the stun lasts a dazzle is accepted but does not take hold, and the move speed is back
  // to normal.
  EXPECT_TRUE(onRed.Apply<BuffDazzle>(&blue, 5));
  EXPECT_EQ(onRed.GetActiveBuff(Code::Dazzle), nullptr);
  EXPECT_EQ(red.combat->CurrentMoveSpeed(), kSpeed);
}

TEST_F(ControlEffectTest, AFixedUnitIsNotKnockedBack) {
  onRed.Apply<BuffFixedPosition>(&red, 5);
  onRed.Apply<BuffKnockback>(&blue, 5);
  Play(0.1f);
  EXPECT_EQ(red.Position(), kZero);
  // The stun that goes with a knockback must stay away too, not just the slide.
  EXPECT_FALSE(IsStunned());
}

TEST_F(ControlEffectTest, AHiddenUnitsTimeWaitsForItsAI) {
  red.AI()->SetEnabled(false);
  onRed.Apply<BuffHide>(&red, 1);
  Play(3);
  // Three seconds have passed and the one-second effect has not even begun to hide red. Its time
  // starts when the AI is enabled, so after another 0.9 it still has a tenth left.
  EXPECT_TRUE(red.IsAbleAttack());
  red.AI()->SetEnabled(true);
  Play(0.9f);
  EXPECT_FALSE(red.IsAbleAttack());
  EXPECT_TRUE(red.combat->IsTransparent());
}

TEST_F(ControlEffectTest, ATemptedUnitLetsItsFriendGoAfterwards) {
  UnitEntity& footman = PlaceUnit(kRedFootman, Team::Red, {1, 0, 0});
  footman.buff->Apply<BuffTempt>(&blue, 1);
  footman.AI()->UnitAI()->onTargetUnit = &red;
  Play(1.2f);
  // The temptation ended after one of the 1.2 seconds. A target from the footman's own side must
  // not outlive it.
  EXPECT_FALSE(footman.AI()->UnitAI()->onTargetUnit);
}

}  // namespace
}  // namespace kv

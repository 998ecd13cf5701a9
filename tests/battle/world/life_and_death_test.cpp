/*
 * Tests what follows a death in battle: who is credited, who earns experience, when heroes return
 * and when minions, effects and ragdolls are used again. Tests start from an empty battle and
 * place just the units they need. Most then call Die directly and play time up to either side of a
 * limit. Kill credit and streaks are measured in turns, which the tests advance by hand, while
 * corpses and returns run on played seconds.
 */
#include <gmock/gmock.h>

#include "battle/presentation/effects/effect_container.h"
#include "battle/presentation/hud/info_ui.h"
#include "battle/support/battle_test.h"
#include "battle/world/entity_animation.h"
#include "battle/world/physics_object_manager.h"
#include "battle/world/unit_range.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_game_world_event.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/buffs/all_effects.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "engine/physics/rigidbody.h"
#include "foundation/data/skill_list.h"

namespace kv {
namespace {

using testing::ElementsAre;
using VexGameWorldEvent::Die;

constexpr int kKnight = 5;
// The code picks the template and the team is passed separately, so the red footman's code can
// also be placed on the blue side.
constexpr int kBlueFootman = 1002;
constexpr int kRedFootman = 2002;
constexpr int kRedTower = 2001;

class LifeAndDeathTest : public BattleTest {
 protected:
  void SetUp() override { StartEmpty(); }
  UnitEntity& Blue(Vec3 position = kZero) { return PlaceHero(kKnight, Team::Blue, position); }
  UnitEntity& Red(Vec3 position = kZero) { return PlaceHero(kKnight, Team::Red, position); }
  // A reference, so that a test can jump the turn counter ahead without playing the time.
  static int& Turn() { return Info::Game::Singleton().turn; }
};

TEST_F(LifeAndDeathTest, AHeroLiesDeadForFourSecondsAndReturnsAtItsBase) {
  UnitEntity& hero = Red();
  UnitEntity& killer = Blue();
  hero.combat->SetCurrentLifePoint(0);
  Die(hero, &killer);
  // A second death of a hero already dead changes nothing: the killer keeps one kill and the hero
  // is listed once.
  Die(hero, &killer);
  EXPECT_EQ(Side(Team::Blue).killCount, 1);
  EXPECT_THAT(Side(Team::Red).lastDyingHeroList, ElementsAre(&hero));

  // 3.9 seconds and then 0.2 more put the checks on either side of the four seconds.
  Play(3.9f);
  EXPECT_TRUE(hero.IsDead());
  EXPECT_FALSE(hero.infoUI->IsDisplayed());
  Play(0.2f);
  EXPECT_TRUE(hero.isAlive && hero.combat->IsAtFullLife() && hero.infoUI->IsDisplayed());
  EXPECT_EQ(hero.Position(), World().terrainMap->GetBaseInfo(Team::Red)->posHero[0]->Position());
  EXPECT_TRUE(Side(Team::Red).lastDyingHeroList.empty());
}

TEST_F(LifeAndDeathTest, ARevivedHeroStaysWhereItFell) {
  UnitEntity& hero = Blue();
  Die(hero, nullptr);
  Play(1);
  hero.Rebirth(50);
  EXPECT_NEAR(hero.combat->LifeRatio(), 0.5, 1e-6);
  EXPECT_TRUE(Side(Team::Blue).lastDyingHeroList.empty());
  // This goes past the moment of the usual return. The hero is still where it fell, so Rebirth has
  // also called off the trip to the base.
  Play(5);
  EXPECT_EQ(hero.Position(), kZero);

  hero.combat->SetCurrentLifePoint(0);
  hero.Rebirth(30);
  // The hero already lives again, so this call is ignored and the ratio stays at 0.3 rather than
  // 0.9.
  hero.Rebirth(90);
  EXPECT_NEAR(hero.combat->LifeRatio(), 0.3, 1e-6);
}

TEST_F(LifeAndDeathTest, AMinionIsReusedOnlyOnceItsCorpseHasGoneAndStartsAfresh) {
  constexpr std::string_view kArrival = "StartPointEffect";
  // A copy is changed and then installed whole, before the footman is placed, so that its arrival
  // has an effect to play.
  Data::SkillList skills = *Data::SkillList::Singleton();
  for (Data::Skill& set : skills.activeList) {
    if (set.code == kRedFootman) set.spawnEffect = kArrival;
  }
  Data::SkillList::Install(std::move(skills));
  UnitEntity& first = PlaceUnit(kRedFootman, Team::Red, kZero);
  first.isSummoned = true;
  first.summoner = &Red();
  first.combat->SetCurrentLifePoint(0);
  Die(first, nullptr);
  // The corpse is still there after 1.4 seconds and gone after 1.6, so only the later requests may
  // receive the same object.
  Play(1.4f);
  EXPECT_NE(&PlaceUnit(kRedFootman, Team::Red, kZero), &first);
  Play(0.2f);
  // The corpse has gone by now, but a unit is reused only for its own side, so a blue request gets
  // another one.
  EXPECT_NE(&PlaceUnit(kRedFootman, Team::Blue, kZero), &first);

  ASSERT_EQ(&PlaceUnit(kRedFootman, Team::Red, kRight), &first);
  EXPECT_TRUE(first.isAlive && first.combat->IsAtFullLife());
  // A master left over from the earlier life would go on earning for this minion's kills.
  EXPECT_FALSE(first.isSummoned || first.summoner);
  EXPECT_EQ(first.Position(), kRight);
  // Its arrival shows where it now stands, not where it fell; one made in advance shows none.
  const auto& arrivals = EffectContainer::Singleton().createdListByName.find(kArrival)->second;
  // The list is held by reference, so calling this again also sees effects started in between.
  const auto playing = [&] {
    return std::ranges::count_if(arrivals, [](const auto& effect) { return effect->inUse; });
  };
  EXPECT_TRUE(std::ranges::any_of(arrivals, [](const auto& effect) {
    return effect->inUse && effect->meshEffect->Position() == kRight;
  }));
  const auto before = playing();
  World().Precache(EntityObject::Type::Minion, Info::Unit::Make(kRedFootman), Team::Red);
  EXPECT_EQ(playing(), before);
}

TEST_F(LifeAndDeathTest, ExperienceIsSharedByTheKillerAndTheHeroesNearTheVictim) {
  // The killer stands 9 away and earns all the same. The others are measured from the victim at
  // the origin: 4.9 and 1 are near enough, exactly 5 is not.
  UnitEntity& far = Blue({9, 0, 0});
  UnitEntity& near = Blue({4.9f, 0, 0});
  UnitEntity& alsoNear = Blue({0, 0, 1});
  UnitEntity& justOutside = Blue({0, 0, 5});
  const auto experience = [&] {
    return std::array{far.exp, near.exp, alsoNear.exp, justOutside.exp};
  };

  Die(PlaceUnit(kRedFootman, Team::Red, kZero), &far);
  EXPECT_THAT(experience(), ElementsAre(5, 5, 5, 0));

  // A summon earns for its master.
  UnitEntity& pet = PlaceUnit(kBlueFootman, Team::Blue, kZero);
  // The pet has no master yet and no hero is within 5 of this victim, so nobody earns.
  Die(PlaceUnit(2004, Team::Red, {-9, 0, 0}), &pet);
  EXPECT_THAT(experience(), ElementsAre(5, 5, 5, 0));
  pet.summoner = &far;
  // Now the master gets 15, from 5 to 20, though it stands 18 away from the victim.
  Die(PlaceUnit(2004, Team::Red, {-9, 0, 0}), &pet);
  EXPECT_THAT(experience(), ElementsAre(20, 5, 5, 0));

  // A neutral victim gives no experience, not even to the heroes beside it, but the kill is
  // counted for the pet's master.
  Die(PlaceUnit(1, Team::Neutral, kZero), &pet);
  EXPECT_THAT(experience(), ElementsAre(20, 5, 5, 0));
  EXPECT_EQ(far.Achievement()->killCountMonster, 1);
  // Two minions fell to this hero and its pet, and the count is one.
  EXPECT_EQ(far.Achievement()->killCountMinion, 1);
}

TEST_F(LifeAndDeathTest, ThePlayerKeepsItsPointsAndOtherHeroesSpendThem) {
  UnitEntity& player = PlacePlayer(kKnight, kZero);
  VexGameWorldEvent::RewardExperience(player, 180);
  // Two levels have used up 150 of the 180, which leaves 30 towards the next, and each level
  // brought one point.
  EXPECT_EQ(std::tuple(player.level, player.exp, player.point), std::tuple(3, 30, 2));
  const float damage = player.combat->CurrentDamage();
  // There are only two points for three clicks. The third does nothing, so the damage rises by 20,
  // or 10 a point.
  for (int click = 0; click < 3; ++click) player.GradeUp(UnitEntity::kUpgradeDamage);
  EXPECT_EQ(player.combat->CurrentDamage(), damage + 20);

  UnitEntity& other = Red();
  VexGameWorldEvent::RewardExperience(other, 99999);
  EXPECT_EQ(other.level, UnitEntity::kMaxLevel);
  // Nobody clicks for this hero, so its points must already have been spent across the three
  // upgrades.
  EXPECT_EQ(other.upgrade[0] + other.upgrade[1] + other.upgrade[2], 9);
}

TEST_F(LifeAndDeathTest, AKillByATowerGoesToTheHeroWhoHitLately) {
  UnitEntity& tower = PlaceUnit(kRedTower, Team::Red, {8, 0, 0});
  UnitEntity& victim = Blue();
  UnitEntity& attacker = Red();
  UnitEntity& helper = Red();
  const struct {
    int turnsLater;
    int kills;
    int assists;
  } cases[] = {{24, 1, 1}, {25, 0, 2}, {49, 0, 2}, {50, 0, 0}};
  // A hit less than 25 turns old earns the attacker the kill and the helper an assist. From 25 to
  // 49 turns both get an assist only, and from 50 on there is nothing.
  for (const auto& [turnsLater, kills, assists] : cases) {
    // This jump outlasts both limits, so the records of the row before cannot count in this one.
    Turn() += 100;
    attacker.Achievement()->SetAssist(helper);
    victim.Achievement()->SetAttack(attacker);
    Turn() += turnsLater;
    Die(victim, &tower);
    // The victim must live again, because the next Die would be ignored on a dead hero.
    victim.Rebirth(100);
    // The exchange puts the counter back to 0 for the next row.
    EXPECT_EQ(std::exchange(attacker.Achievement()->killCount, 0), kills) << turnsLater;
    EXPECT_EQ(std::exchange(Side(Team::Red).assistCount, 0), assists) << turnsLater;
  }
  EXPECT_EQ(victim.Achievement()->deathCount, 4);
}

TEST_F(LifeAndDeathTest, AKillStreakCountsToThree) {
  VexComponent_Achievement& record = *Blue().Achievement();
  const UnitEntity& victim = Red();
  std::vector<int> streak;
  // A gap of 49 turns continues the streak and one of 50 starts it again. After the third kill the
  // next one counts as 1, even a single turn later.
  for (const int turnsLater : {0, 49, 1, 1, 1, 50}) {
    Turn() += turnsLater;
    record.Kill(victim);
    streak.push_back(record.comboKill);
  }
  EXPECT_THAT(streak, ElementsAre(1, 2, 3, 1, 2, 1));
}

TEST_F(LifeAndDeathTest, EnemiesAreTheOtherSidesUnlessTempted) {
  UnitEntity& monster = PlaceUnit(1, Team::Neutral, kZero);
  UnitEntity& red = Red({5, 0, 0});
  UnitEntity& blue = Blue();
  UnitEntity& ally = Blue();
  // The lists go by side, with neutrals last, and not by placement: the monster was placed first.
  EXPECT_THAT(blue.GetEnemyList(), ElementsAre(&red, &monster));
  EXPECT_THAT(monster.GetEnemyList(), ElementsAre(&blue, &ally, &red));
  ASSERT_TRUE(blue.buff->Apply<BuffTempt>(&red, 5.0f));
  // Tempted by red, blue has its own side as enemies, without itself, and the others as allies.
  EXPECT_THAT(blue.GetEnemyList(), ElementsAre(&ally));
  EXPECT_THAT(blue.GetAllyList(), ElementsAre(&red, &monster));

  // The target's size counts towards the reach: the centres are 5 apart, yet a range of 4 is
  // enough and 3.9 is not.
  red.size = 3;
  EXPECT_TRUE(VexUtility::CheckTargetIsInRange(blue, red, 4));
  EXPECT_FALSE(VexUtility::CheckTargetIsInRange(blue, red, 3.9f));
}

TEST_F(LifeAndDeathTest, AFinishedAttackClipCanStartAgain) {
  constexpr auto kAttack = Data::AnimationDefine::Attack1;
  UnitEntity& hero = Blue();
  const EntityAnimation& animation = *hero.selfAnimation;
  // The second round shows that a clip that has run out starts from its beginning, and is not
  // taken as still playing or as already done.
  for (int swing = 0; swing < 2; ++swing) {
    hero.PlayAnimation(kAttack);
    EXPECT_TRUE(animation.IsCurrentStatePlaying(kAttack));
    Play(animation.GetAnimationLength(kAttack) - 0.1f);
    EXPECT_TRUE(animation.IsCurrentStatePlaying(kAttack));
    Play(0.2f);
    EXPECT_FALSE(animation.IsCurrentStatePlaying(kAttack));
  }
}

TEST_F(LifeAndDeathTest, ARagdollIsFlungAgainstTheForceAndThenReused) {
  PhysicsObjectManager& pool = PhysicsObjectManager::Singleton();
  PhysicsObject& ragdoll = pool.GetPhysicsObject();
  ragdoll.StartSimulate(*Blue().selfTransform, 1, {0, 0, 3});
  // While the first ragdoll is simulated the pool must hand out a different one.
  EXPECT_NE(&pool.GetPhysicsObject(), &ragdoll);
  Step(2);
  // The force points along positive z, the velocity the other way.
  EXPECT_EQ(ragdoll.selfRigidBody->velocity.z, -250);
  Play(1.1f);
  EXPECT_FALSE(ragdoll.obj->IsActiveSelf());
  EXPECT_EQ(&pool.GetPhysicsObject(), &ragdoll);
}

}  // namespace
}  // namespace kv

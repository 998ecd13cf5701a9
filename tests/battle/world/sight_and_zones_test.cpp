/*
 * Plays short scenes on the battlefield and checks what the player may see and target: fog,
 * bushes, the healing spring, a tower's ring and ruin, and the target mark. The scenes place
 * units, let time pass with Play or Step, and then read flags, models and shaders. ArenaTest
 * starts a whole match and stops its AI, while the targeting tests begin with StartEmpty and place
 * their own units. Time has to pass between a move and its check, because fog and bushes answer to
 * their refresh and not to SetPosition itself.
 */
#include "ai/vex_component_ai.h"
#include "ai/vex_player_control_ai.h"
#include "battle/presentation/hud/info_ui.h"
#include "battle/support/battle_test.h"
#include "battle/world/component_fog.h"
#include "battle/world/info_map.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_game_world_event.h"
#include "battle/world/vex_terrain_map.h"
#include "battle/world/vex_tower_event.h"
#include "combat/combat.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace kv {
namespace {

using State = UnitEntity::VisibleState;
using VexGameWorldEvent::Die;

// Fog and bushes each refresh once a turn.
constexpr float kRefresh = 1.2f;

// Checks that the model and the health field agree with the flag.
bool IsShown(const UnitEntity& unit) {
  EXPECT_EQ(unit.renderArray.at(0)->IsConcealed(), !unit.isUIVisible);
  // The health field also goes when the unit dies, so a visible corpse has a model but no field.
  EXPECT_EQ(unit.infoUI->IsDisplayed(), unit.isUIVisible && unit.isAlive);
  return unit.isUIVisible;
}

// The arena with nobody acting and no waves.
class ArenaTest : public BattleTest {
 protected:
  void SetUp() override {
    StartMatch();
    StopAllAI();
    Info::Game::Singleton().isGameover = true;
    enemy = Side(Team::Red).heroList[0];
  }
  static Vec3 SpringOf(Team force) {
    return World().terrainMap->GetBaseInfo(force)->posHero[0]->Position();
  }

  UnitEntity* enemy = nullptr;
};

TEST_F(ArenaTest, AnEnemyShowsOnlyWithinSightOfALivingUnit) {
  EXPECT_FALSE(IsShown(*enemy));
  EXPECT_TRUE(IsShown(*Side(Team::Red).citadel));

  // In the north-west bend, far from any tower.
  const Vec3 lookout(-24, 0, 24);
  // Sight ends somewhere between 12 and 14 units. The third place is sqrt(36 + 121), about 12.5,
  // away. The last row has to leave the enemy in view, because the steps after the loop keep it
  // there and change only whether the player is alive.
  const struct {
    Vec3 place;
    bool isShown;
  } cases[] = {{lookout + Vec3(12, 0, 0), true},
               {lookout + Vec3(14, 0, 0), false},
               {lookout + Vec3(6, 0, -11), false},  // behind a rock
               {lookout + Vec3(3, 0, 0), true}};
  Player().SetPosition(lookout);
  for (const auto& [place, isShown] : cases) {
    enemy->SetPosition(place);
    Play(kRefresh);
    EXPECT_EQ(IsShown(*enemy), isShown) << place.x << ", " << place.z;
  }
  EXPECT_TRUE(Player().Fog()->IsVisible(Team::Red));

  Die(Player(), nullptr);
  Play(kRefresh);
  EXPECT_FALSE(IsShown(*enemy));
  Player().Rebirth(100);
  Play(kRefresh);
  EXPECT_TRUE(IsShown(*enemy));

  // Nor does a return to base show it for a moment.
  Die(*enemy, nullptr);
  // RunUntil hands back control as soon as the enemy lives again, so the check below falls on the
  // first moment of the new life, before any refresh could correct a wrong flag.
  ASSERT_TRUE(RunUntil([&] { return enemy->isAlive; }));
  EXPECT_FALSE(IsShown(*enemy));
}

TEST_F(ArenaTest, OneReasonToHideAModelDoesNotUndoAnother) {
  // The enemy starts out of sight, so lifting the Skill reason must leave it concealed by the fog.
  enemy->SetModelHidden(UnitEntity::HideReason::Skill, true);
  enemy->SetModelHidden(UnitEntity::HideReason::Skill, false);
  EXPECT_FALSE(IsShown(*enemy));

  enemy->SetModelHidden(UnitEntity::HideReason::Transform, true);
  enemy->UnhideEntity();
  // The model is read directly, because IsShown would also demand that it agree with isUIVisible,
  // and only the Transform reason is in question here.
  EXPECT_TRUE(enemy->renderArray[0]->IsConcealed());
}

TEST_F(ArenaTest, ABushHidesASideUntilTheOtherStepsIn) {
  const Vec3 bush =
      World().terrainMap->mapInfo->bushes->Object().Child(4)->GetTransform().Position();
  // About 5.7 units from the bush, well inside the 12 at which an enemy in the open is seen. What
  // hides the enemy here is therefore the bush and not the distance.
  const Vec3 beside = bush + Vec3(4, 0, -4);
  const auto shaderOf = [](const UnitEntity& unit) {
    return unit.renderArray[0]->SharedMaterial()->GetShader()->Name();
  };
  enemy->SetPosition(bush);
  Player().SetPosition(beside);
  Play(kRefresh);
  EXPECT_FALSE(IsShown(*enemy));
  EXPECT_FALSE(enemy->IsAbleAttack());

  Player().SetPosition(bush);
  Play(kRefresh);
  EXPECT_TRUE(IsShown(*enemy));
  // Inside the same bush the enemy is seen but drawn see-through. The player gets the same look
  // and can be attacked, since the enemy shares the bush.
  EXPECT_EQ(enemy->visibleState, State::Transparent);
  EXPECT_EQ(shaderOf(Player()), "Toon/Transparent");
  EXPECT_TRUE(Player().IsAbleAttack());

  Player().SetPosition(beside);
  Play(kRefresh);
  EXPECT_FALSE(IsShown(*enemy));
  // A teammate who has not been in a bush supplies the ordinary shader, so the test need not name
  // it.
  EXPECT_EQ(shaderOf(Player()), shaderOf(*Side(Team::Blue).heroList[1]));

  Player().SetPosition(bush);
  Play(kRefresh);
  // No time passes after this death. The player must keep both its place in the bush and its
  // visibility when the only enemy there dies.
  Die(*enemy, nullptr);
  EXPECT_TRUE(Player().isHideBush);
  EXPECT_TRUE(IsShown(Player()));
}

TEST_F(ArenaTest, ASpringHealsItsHeroesAndKillsIntrudersOnce) {
  UnitEntity& away = *Side(Team::Blue).heroList[1];
  away.SetPosition(kZero);
  for (UnitEntity* hero : {&Player(), &away}) hero->combat->SetCurrentLifePoint(1);
  UnitEntity& monster = *Side(Team::Neutral).unitList[0];
  // The zone is the box round the sphere.
  for (UnitEntity* unit : {enemy, &monster})
    unit->SetPosition(SpringOf(Team::Blue) + Vec3(3, 0, 3));

  // Long enough for the spring to restore three quarters of a life but not all of it. The hero
  // away from the spring starts with the same single point and must stay under a quarter, so
  // ordinary regeneration cannot account for the difference.
  Play(3.5f);
  EXPECT_GE(Player().combat->LifeRatio(), 0.75);
  EXPECT_FALSE(Player().combat->IsAtFullLife());
  EXPECT_LT(away.combat->LifeRatio(), 0.25);
  EXPECT_TRUE(Player().isInSantuaryArea);
  EXPECT_FALSE(away.isInSantuaryArea);
  // The intruder must die once, not once for each turn the spring acts on it.
  EXPECT_EQ(enemy->Achievement()->deathCount, 1);
  EXPECT_FALSE(monster.isAlive);
}

TEST_F(ArenaTest, ATowersRingWarnsThePlayerAndItsRuinShowsAfterASecond) {
  using Ring = VexTowerEvent::CircleColor;
  UnitEntity& tower = *Side(Team::Red).towerList[1];
  const VexTowerEvent& looks = *tower.GetComponent<VexTowerEvent>();
  // The excess is added to the squares, not to the distance. With a range of 7 and a size of 1, an
  // excess of 51 puts the player at sqrt(49 + 1 + 51), about 10, and an excess of -1 puts it at 7,
  // just inside the edge.
  const auto standBeyondRange = [&](float sqrExcess) {
    const float range = tower.combat->AttackRange(0);
    const float distance = std::sqrt(range * range + Player().size * Player().size + sqrExcess);
    Player().SetPosition(tower.Position() - kRight * distance);
    Step();
  };

  standBeyondRange(51);
  EXPECT_EQ(looks.CurCircleColor(), Ring::None);
  standBeyondRange(25);
  EXPECT_NEAR(looks.CurCircleAlpha(), 0.25f, 1e-3f);
  standBeyondRange(-1);
  EXPECT_EQ(looks.CurCircleColor(), Ring::Green);
  // The player stays inside the ring from here on, so the colour depends only on whom the tower
  // aims at: yellow for a teammate, red for the player.
  tower.AI()->UnitAI()->onTargetUnit = Side(Team::Blue).heroList[1];
  Step();
  EXPECT_EQ(looks.CurCircleColor(), Ring::Yellow);
  tower.AI()->UnitAI()->onTargetUnit = &Player();
  Step();
  EXPECT_TRUE(tower.Object().Find("TowerRange/RedCircle")->IsActiveSelf());
  EXPECT_FALSE(tower.Object().Find("TowerRange/YellowCircle")->IsActiveSelf());

  Die(tower, nullptr);
  // The two spans add up to 1.1 seconds, so the ruin must appear between 0.9 and 1.1. The ring
  // goes without waiting for it.
  Play(0.9f);
  EXPECT_EQ(looks.CurCircleColor(), Ring::None);
  EXPECT_FALSE(looks.deadModel->IsActiveSelf());
  Play(0.2f);
  EXPECT_TRUE(looks.deadModel->IsActiveSelf());
  EXPECT_FALSE(looks.aliveModel->IsActiveSelf());
}

using TargetingTest = BattleTest;

TEST_F(TargetingTest, AnAttackOrderMarksAUsableTargetOrElseTheNearest) {
  StartEmpty();
  const GameObject& mark = *Scene::Find("SceneRoot/Prefabs/UI_fx_target");
  UnitEntity& player = PlacePlayer(5, kZero);
  player.AI()->isStop = true;
  // With no enemy on the field there is nothing to fall back on, so the mark stays off.
  World().Attack(nullptr);
  EXPECT_FALSE(mark.IsActiveSelf());

  UnitEntity& near = PlaceUnit(2002, Team::Red, {3, 0, 0});
  UnitEntity& far = PlaceUnit(2002, Team::Red, {6, 0, 0});
  UnitEntity& offScreen = PlaceUnit(2002, Team::Red, {30, 0, 0});
  // The nearer minion must not win over a usable target that was named outright.
  World().Attack(&far);
  Step();
  EXPECT_EQ(far.visibleState, State::Seleted);
  EXPECT_TRUE(mark.IsActiveInHierarchy() && mark.Parent() == &far.Object());
  EXPECT_EQ(player.AI()->PlayerControlAI()->NewCommand(), VexPlayerControlAI::Command::ChaseTarget);
  // A target 30 units away is refused, and the choice falls on the nearest enemy instead of
  // staying with the previous target.
  World().Attack(&offScreen);
  EXPECT_EQ(World().Target(), &near);

  // The mark must not come back with the pooled minion.
  Die(near, nullptr);
  Step();
  EXPECT_EQ(World().Target(), nullptr);
  EXPECT_FALSE(mark.IsActiveSelf());

  // Automatic mode has no agent to take the order.
  player.AI()->SetAIType(VexComponent_AI::AIType::Hero, true);
  World().Attack(&far);
  EXPECT_EQ(World().Target(), &far);
  far.HideEntity();
  // Called by itself, so the target must be dropped within this one late update, without a whole
  // step.
  World().LateUpdateStep();
  EXPECT_EQ(World().Target(), nullptr);
  EXPECT_FALSE(mark.IsActiveSelf());
}

TEST_F(TargetingTest, CyclingGoesThroughHeroesAndThenTheRest) {
  StartEmpty();
  PlacePlayer(5, kZero);
  UnitEntity& minion = PlaceUnit(2002, Team::Red, {4, 0, 0});
  UnitEntity& farHero = PlaceHero(6, Team::Red, {12, 0, 0});
  UnitEntity& nearHero = PlaceHero(6, Team::Red, {10, 0, 0});
  PlaceHero(6, Team::Red, {13, 0, 0});
  // Heroes come first in order of distance, 10 and then 12, although the minion at 4 is closer.
  // The hero at 13 is out of reach and is passed over, so the fourth change is back at the first
  // hero.
  for (const UnitEntity* expected : {&nearHero, &farHero, &minion, &nearHero}) {
    World().ChangeTarget();
    EXPECT_EQ(World().targetNext, expected);
  }
}

}  // namespace
}  // namespace kv

/*
 * Runs whole matches through their stages: placing the sides, the clock, minion waves, the fall of
 * a citadel, practice, teardown, and scenes or data that lack something. A test starts a scene
 * through the fixture, steps frames or waits for a condition, and then reads the battle's shared
 * state, such as the sides, the world and the game info. That state includes singletons that
 * outlive one battle. Several tests therefore start a second battle to show that nothing carries
 * over from the first.
 */
#include <gmock/gmock.h>

#include "ai/vex_component_ai.h"
#include "ai/vex_unit_base_ai.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/shadows/fake_shadow_manager.h"
#include "battle/support/battle_test.h"
#include "battle/world/battle_teardown.h"
#include "battle/world/bush_zone.h"
#include "battle/world/entity_manager.h"
#include "battle/world/match/vex_game_mission_base.h"
#include "battle/world/monster_group_manager.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_game_world_event.h"
#include "battle/world/vex_healing_zone.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/affect.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "foundation/model/my.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using MatchTest = BattleTest;

// Far more than a tower or citadel has, so one hit decides whether the target can be hurt at all.
constexpr float kOverkill = 1e6f;

// The IDs come in list order, so the tests check the order as well as the members.
std::vector<int> HeroIDs(Team force) {
  std::vector<int> ids;
  for (const UnitEntity* hero : Battle::Side(force).heroList) ids.push_back(hero->instanceID);
  return ids;
}

// Fallen minions can still be in the list, and so can units of other kinds, hence both conditions.
int LivingMinions(Team force) {
  return static_cast<int>(std::ranges::count_if(
      Battle::Side(force).unitList,
      [](const UnitEntity* unit) { return unit->IsMinion() && unit->isAlive; }));
}

TEST_F(MatchTest, PlacesBothSidesTheCampsAndTheZones) {
  StartMatch();
  EXPECT_THAT(HeroIDs(Team::Blue), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(HeroIDs(Team::Red), ElementsAre(5, 6, 7, 8, 9));
  EXPECT_EQ(Player().AI()->aiType, VexComponent_AI::AIType::Player);
  EXPECT_EQ(Side(Team::Blue).heroList[4]->AI()->UnitAI()->currentRouteDirection, 1);
  EXPECT_EQ(VexCameraManager::Singleton()->TransformOnMap().Position(), Player().Position());

  for (const Team force : kPlayingTeams) {
    const VexTerrainMap::Base& base = *World().terrainMap->GetBaseInfo(force);
    EXPECT_EQ(Side(force).citadel->Position(), base.posCitadel->Position());
    // at() throws if the side has fewer than three towers, where the plain index below would read
    // past the end.
    EXPECT_EQ(Side(force).towerList.at(2)->Position(), base.posTower[2]->Position());
    // The citadel is closed while its towers stand, but the first tower can be attacked from the
    // start.
    EXPECT_FALSE(Side(force).citadel->IsAbleAttack());
    EXPECT_TRUE(Side(force).towerList[0]->IsAbleAttack());
    EXPECT_TRUE(World().GetHealingZone(force)->IsInSantuaryArea(base.posHero[0]->Position()));
    EXPECT_EQ(LivingMinions(force), 0);
  }
  EXPECT_EQ(Side(Team::Neutral).unitList.size(), 4u);
  EXPECT_EQ(MonsterGroupManager::SingleTon().groupList.size(), 4u);
  EXPECT_EQ(World().bushZones.size(), 8u);
}

TEST_F(MatchTest, AHerosIDIsItsSlotWhateverTheGaps) {
  // The first five slots are blue and the last five red. A code of 0 leaves a gap just as an empty
  // slot does, so the hero in slot 3 still has ID 3.
  StartMatch({5, 6, 0, 8, kEmptySlot, 10, 11, kEmptySlot, 13, 14});
  EXPECT_THAT(HeroIDs(Team::Blue), ElementsAre(0, 1, 3));
  EXPECT_THAT(HeroIDs(Team::Red), ElementsAre(5, 6));
  // The ten hero slots keep IDs 0 to 9 even when unfilled, so the citadel comes next with 10.
  EXPECT_EQ(Side(Team::Blue).citadel->instanceID, 10);
}

TEST_F(MatchTest, ARookiesSideIsTwiceAsStrong) {
  // 100 trophies is the last count that gives the bonus, and 101 is the first without it.
  for (const auto& [trophies, factor] : {std::pair(100, 2.0), std::pair(101, 1.0)}) {
    Info::My::Singleton().trophy = trophies;
    StartMatch({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    const double plainLife = Info::Unit::Make(5)->status->Hp();
    // Hero 3 is not the player's own, which shows that the bonus goes to the side and not just to
    // the player. The sides hold the same hero, so the template's life serves for both.
    EXPECT_EQ(Side(Team::Blue).heroList[3]->combat->CurrentLifePoint(), plainLife * factor);
    EXPECT_EQ(Side(Team::Red).heroList[3]->combat->CurrentLifePoint(), plainLife);
  }
}

TEST_F(MatchTest, TheClockTakesAtMostOneStepAFrame) {
  StartEmpty();
  const Info::Game& game = Info::Game::Singleton();
  // Five steps make a turn, so turn 2 and step 3 give 13.
  const auto steps = [&] { return game.turn * 5 + game.step; };
  const int before = steps();
  // Seven long frames make exactly seven steps; the time beyond one step a frame is not caught up.
  Step(7, 0.45f);
  EXPECT_EQ(steps(), before + 7);
  EXPECT_LT(game.step, 5);

  GamePlayScene::Singleton()->SetPause();
  const float gameTime = World().gameTime;
  Play(1);
  EXPECT_EQ(steps(), before + 7);
  EXPECT_EQ(World().gameTime, gameTime);
}

TEST_F(MatchTest, WavesComeOnTimeInRanksAndReuseTheFallen) {
  StartMatch();
  // Minions without AI neither fight nor walk off, so the counts below change only when a rank
  // arrives or the test kills.
  StopAllAI();
  ASSERT_TRUE(RunUntil([] { return World().mission->isMissionStarted; }));
  // Counted before the first wave. If the number is the same at the end, both waves were made of
  // units that already existed.
  const size_t pooled = EntityManager::Singleton().entityList.size();

  for (const double waveTime : {5.0, 35.0}) {
    for (int rank = 0; rank < 5; ++rank) {
      // Each rank brings three minions a side, one second after the last. The limit of 31 seconds
      // covers the wait from the last rank at 9 seconds to the next wave at 35.
      ASSERT_TRUE(RunUntil([&] { return LivingMinions(Team::Red) > rank * 3; }, 31));
      EXPECT_NEAR(Time::Fixed() - World().mission->time_StartMission, waveTime + rank, 0.15);
      EXPECT_EQ(LivingMinions(Team::Blue), rank * 3 + 3);
    }
    for (const Team force : kPlayingTeams) {
      std::map<int, std::multiset<int>> codesByLane;
      for (UnitEntity* unit : Side(force).unitList) {
        if (!unit->IsMinion()) continue;
        // The remainder drops the side from the code, so 1002 and 2002 both count as 2. The
        // multiset sorts, so the order of arrival does not matter.
        codesByLane[unit->AI()->UnitAI()->currentRouteDirection].insert(unit->code % 1000);
        // The wave is killed so that the next one starts counting from zero and has fallen minions
        // to reuse.
        VexGameWorldEvent::Die(*unit, nullptr);
      }
      for (int lane = 0; lane < 3; ++lane)
        EXPECT_THAT(codesByLane[lane], ElementsAre(2, 2, 3, 3, 4));
    }
  }
  EXPECT_EQ(EntityManager::Singleton().entityList.size(), pooled);
}

TEST_F(MatchTest, ATowerOpensTheCitadelWhoseFallEndsTheMatch) {
  for (const Team winner : kPlayingTeams) {
    StartMatch();
    Play(3);
    UnitEntity& hero = *Side(winner).heroList[0];
    GamePlayTeamInfo& losers = Side(OppositeOf(winner));
    // The same blow that later ends the match must do nothing while the citadel is closed.
    Affect::ApplyAffect(&hero, *losers.citadel, kOverkill);
    EXPECT_TRUE(losers.citadel->combat->IsAtFullLife());

    // Fallen towers leave the list, so the higher index goes first and index 0 still means the
    // same tower.
    Affect::ApplyAffect(&hero, *losers.towerList[1], kOverkill);
    Affect::ApplyAffect(&hero, *losers.towerList[0], kOverkill);
    EXPECT_EQ(losers.towerList.size(), 1u);
    EXPECT_EQ(Side(winner).destructableTier, 1);
    Affect::ApplyAffect(&hero, *losers.citadel, kOverkill);
    EXPECT_FALSE(World().gameStart);
    EXPECT_TRUE(Info::Game::Singleton().isGameover);
    // The match is decided by now, so losing the other citadel must not change the winner.
    VexGameWorldEvent::Die(*Side(winner).citadel, nullptr);
    EXPECT_EQ(World().winner, winner);

    const Info::Game::Result& result = Info::Game::Singleton().result;
    // Emptied so that the wait below ends on a result written after this point. The reference
    // above sees it being filled in.
    Info::Game::Singleton().result.Clear();
    ASSERT_TRUE(RunUntil([&] { return result.playTime > 0; }));
    EXPECT_EQ(result.win, winner == Team::Blue);
    EXPECT_EQ(result.playTime, 2);
    // The result is told from the blue side, so the two towers count only when blue wins.
    EXPECT_EQ(result.tower, winner == Team::Blue ? 2 : 0);
    // A fallen citadel hides its first child and shows its second.
    EXPECT_FALSE(losers.citadel->Object().Child(0)->IsActiveSelf());
    EXPECT_TRUE(losers.citadel->Object().Child(1)->IsActiveSelf());
    EXPECT_LT(Distance(VexCameraManager::Singleton()->TransformOnMap().Position(),
                       losers.citadel->Position()),
              1.5f);
  }
}

TEST_F(MatchTest, ATowerThatNobodyKilledOpensTheCitadelToo) {
  StartMatch();
  // There is no killer to credit, and the citadel opens all the same, though only on the side that
  // lost the tower.
  VexGameWorldEvent::Die(*Side(Team::Red).towerList[0], nullptr);
  EXPECT_TRUE(Side(Team::Red).citadel->IsAbleAttack());
  EXPECT_FALSE(Side(Team::Blue).citadel->IsAbleAttack());
}

TEST_F(MatchTest, PracticeHasStillTargetsAndNoWaves) {
  // As the lobby leaves it: the player's record is an opponent's too.
  StartPractice({5, 6, 0, 8, 9, 10});
  // Both heroes now come from one record. The upgrade below must still strengthen the player
  // alone.
  Info::Game::Singleton().players[1] = Info::Game::Singleton().players[0];
  StartScene("Test", Info::Game::Mode::Test);
  EXPECT_THAT(HeroIDs(Team::Red), ElementsAre(5, 6, 7, 8));
  EXPECT_EQ(Side(Team::Red).towerList.size(), 2u);

  UnitEntity& twin = *Side(Team::Red).heroList[0];
  const Vec3 start = Player().Position();
  const Vec3 twinPlace = twin.Position();
  // Experience comes first, because an upgrade costs a point and points come with levels.
  VexGameWorldEvent::RewardExperience(Player(), 50);
  GamePlayScene::Singleton()->OnClickUpgrade(UnitEntity::kUpgradeLife);
  // Recalculated so that an upgrade that had leaked into the twin would show in its life.
  twin.combat->RecalculateStatus();
  EXPECT_EQ(Player().combat->CurrentLifePointMax(), twin.combat->CurrentLifePointMax() + 50);

  // Moved away first, so that standing at the start afterwards proves a return and not merely a
  // revival on the spot.
  Player().SetPosition(start + kRight);
  VexGameWorldEvent::Die(Player(), nullptr);
  Play(8);
  EXPECT_EQ(Player().Position(), start);
  EXPECT_EQ(twin.Position(), twinPlace);
  EXPECT_EQ(LivingMinions(Team::Red), 10);
  EXPECT_EQ(LivingMinions(Team::Blue), 0);
}

TEST_F(MatchTest, ATeardownInMidWaveOrMidVictoryLeavesNothingToTheNextBattle) {
  for (const bool isWon : {false, true}) {
    StartMatch();
    // The first wave is due from 5 seconds on and takes several to arrive, so this stops in the
    // middle of it.
    Play(6.5f);
    const Handle<UnitEntity> oldHero = &Player();
    World().SetTarget(Side(Team::Red).heroList[0]);
    if (isWon) VexGameWorldEvent::Victory(Team::Blue);
    DestroyBattle();
    // Time runs on with no battle, which gives whatever the old one had scheduled a chance to
    // fire.
    Play(4);
    // The handle turns false once its unit is destroyed.
    EXPECT_FALSE(oldHero);
    EXPECT_EQ(GameWorld::Singleton(), nullptr);
    EXPECT_TRUE(MonsterGroupManager::SingleTon().groupList.empty());

    StartEmpty();
    Play(5);
    EXPECT_TRUE(EntityManager::Singleton().entityList.empty());
    // The new battle is empty, so a blocked tile here could only be left over from the old towers.
    EXPECT_EQ(World().tileMapManager->GetTileMapByLayer(VexTileMapManager::kLayerStructure)->map,
              VexTileMap().map);
    EXPECT_TRUE(World().gameStart);
    // A victory still pending at the teardown would have written its play time here.
    EXPECT_EQ(Info::Game::Singleton().result.playTime, 0);
    EXPECT_NE(FakeShadowManager::Singleton().GetShadow().obj->Parent(), nullptr)
        << "A blob shadow lies in this battle's container.";
  }
}

// The battle would be empty, with its clock running.
TEST_F(MatchTest, ASceneThatLacksAnAnchorIsRefusedNamingItsFile) {
  // The list names only one tower, so the refusal must point at index 1, the first entry missing.
  AddResource("Scenes/Gap.json", R"({ "children": [{
    "name": "SceneRoot", "include": "Prefabs/Battle/SceneRoot",
    "children": [{ "name": "Info", "components": { "Info.Map": { "red_tower": ["RedTower0"] } } }]
  }] })");
  StartScene("Gap", Info::Game::Mode::MOBA);
  EXPECT_FALSE(World().gameStart);
  EXPECT_THAT(Runtime::FailReason(),
              AllOf(HasSubstr("Scenes/Gap.json"), HasSubstr("red_tower[1]")));
  expectedErrors = 1;
}

TEST_F(MatchTest, WhatASceneOrItsDataLacksIsOneErrorThatNamesIt) {
  StartEmpty();
  EXPECT_EQ(World().GenerateNonPlayerCharacter(EntityObject::Type::Minion, 777, Team::Red, {}),
            nullptr);
  EXPECT_THAT(Log::LastError(), HasSubstr("777"));

  // What a model or the effects lack is passed over.
  UnitEntity& footman = PlaceUnit(2002, Team::Red, kZero);
  // A socket that the model lacks falls back to the unit's root, so callers always have a place
  // for an effect.
  EXPECT_EQ(&footman.GetSocketOrRoot("Socket_Nowhere"), &footman.GetTransform());
  EXPECT_FALSE(
      Look::Of(&footman, "NoSuchLook").On(footman.GetSocketOrRoot("Socket_Nowhere")).Play(1));
  // A missing map is returned as a message and not logged, so the count below is still the one
  // error from the unknown code.
  EXPECT_THAT(World().tileMapManager->LoadTileMap("Data/NoMap"),
              Optional(HasSubstr("\"Data/NoMap\" is missing")));
  EXPECT_EQ(Log::ErrorCount(), 1);

  // Without its walls there is no battle.
  AddResource("Data/TileMap.xml", Resources::LoadText("Data/TileMap")->substr(0, 500));
  StartEmpty();
  EXPECT_FALSE(World().gameStart);
  EXPECT_THAT(Runtime::FailReason(), HasSubstr("Data/TileMap.xml\" is damaged"));
  expectedErrors = 2;
}

}  // namespace
}  // namespace kv

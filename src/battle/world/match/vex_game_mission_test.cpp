/*
 * Sets out the practice field from the children of one scene object, whose order decides what
 * stands where. PlaceUnits checks the number of children once, so the helpers it calls index them
 * without a check of their own. The Red units are stopped through their AI as soon as they are
 * placed, while the player's hero is left free. Once the base class has started the mission, the
 * start message is shown if there is a view for it.
 */
#include "battle/world/match/vex_game_mission_test.h"

#include "ai/vex_component_ai.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/presentation/hud/vex_ui_label_play_message.h"
#include "battle/world/entity_manager.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_terrain_map.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace kv {
namespace {

// Its children are the places: the player's, then those below.
constexpr std::string_view kPlacesPath = "SceneRoot/InitialPosInfomation";
// With rows of 5, child 0 is the player's, 1 to 5 are opponents, 6 to 10 melee minions, 11 to 15
// ranged ones, and 16 and 17 towers: 18 places. Each start builds on the one before, so a new row
// length shifts the later rows, and the scene must follow.
constexpr int kRowLength = 5;
constexpr int kFirstOpponent = 1;
constexpr int kFirstMeleeMinion = kFirstOpponent + kRowLength;
constexpr int kFirstRangedMinion = kFirstMeleeMinion + kRowLength;
constexpr int kFirstTower = kFirstRangedMinion + kRowLength;
constexpr std::array kTowerYaws = {90.0f, 270.0f};
constexpr int kPlaceCount = kFirstTower + std::ssize(kTowerYaws);
constexpr float kFacingSouth = 180;

Placement Place(const GameObject& places, int index, float yaw) {
  return {places.Child(index)->GetTransform().Position(), Euler(0, yaw, 0)};
}

void HoldStill(UnitEntity* unit) {
  if (unit) unit->AI()->isStop = true;
}

}  // namespace

void VexGameMission_Test::PlaceUnits() {
  const GameObject* places = Scene::Find(kPlacesPath);
  // More children than needed are accepted; with fewer, nothing at all is placed.
  if (!places || places->ChildCount() < kPlaceCount) {
    Log::Error("The practice scene needs \"{}\" with {} children", kPlacesPath, kPlaceCount);
    return;
  }
  if (UnitEntity* hero = PlaceHero(0, Team::Blue, Place(*places, 0, 0))) GiveToPlayer(*hero);
  CreateOpponents(*places);
  CreateMinions(*places);
  CreateTowers(*places);
}

// They take the ids of Red's heroes, and no other unit does.
void VexGameMission_Test::CreateOpponents(const GameObject& places) {
  // The counter is set again after the loop, even when the loop ends early, so the minions and
  // towers made next do not carry on from the last opponent's id.
  EntityManager::Singleton().count = VexTerrainMap::kHeroCount;
  for (int slot = kFirstOpponent; slot < kFirstMeleeMinion; ++slot) {
    // The first empty slot ends the row: with slots 1, 2 and 4 filled, only two opponents appear.
    if (!Info::Game::Singleton().players[slot]) break;
    UnitEntity* hero = PlaceHero(slot, Team::Red, Place(places, slot, kFacingSouth));
    if (hero) GiveToAI(*hero, slot % static_cast<int>(VexTerrainMap::kLaneCount));
    HoldStill(hero);
  }
  EntityManager::Singleton().count = Info::Game::kPlayerCount;
}

void VexGameMission_Test::CreateMinions(const GameObject& places) {
  for (int index = kFirstMeleeMinion; index < kFirstTower; ++index) {
    const int code =
        CodeFor(Team::Red, index < kFirstRangedMinion ? kMeleeMinionCode : kRangedMinionCode);
    HoldStill(world.GenerateNonPlayerCharacter(EntityObject::Type::Minion, code, Team::Red,
                                               Place(places, index, kFacingSouth), false));
  }
}

void VexGameMission_Test::CreateTowers(const GameObject& places) {
  int index = kFirstTower;
  // Yaws and places advance together: child 16 gets 90 degrees and child 17 gets 270.
  for (const float yaw : kTowerYaws) HoldStill(PlaceTower(Team::Red, Place(places, index++, yaw)));
}

void VexGameMission_Test::StartMission() {
  PlayStartEffects(Team::Blue);
  VexGameMissionBase::StartMission();
  if (VexUILabel_PlayMessage* announcer = UIEventGamePlay::Singleton().playMessageView) {
    announcer->PlayMessage(VexUILabel_PlayMessage::Type::Start);
  }
}

}  // namespace kv

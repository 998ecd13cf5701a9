/*
 * Builds the field of the two-sided lane match and sends out its minion waves. PlaceUnits puts
 * down the heroes of both sides before anything else, because their ids must equal their roster
 * slots, then the structures, the pooled minions, the monsters and the zones. Once the match
 * starts, `time_SpawnMinion` holds the time of the next wave: StartMission sets it, and
 * UpdateMission checks it every frame and starts a routine for each wave that is due. The end of
 * the game stops the waves and settles the final status.
 */
#include "battle/world/match/vex_game_mission_skirmish.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_monster_ai.h"
#include "app/game_manager.h"
#include "battle/world/bush_zone.h"
#include "battle/world/entity_manager.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/info_map.h"
#include "battle/world/monster_group_manager.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_healing_zone.h"
#include "battle/world/vex_terrain_map.h"
#include "battle/world/vex_tower_event.h"
#include "combat/combat.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/model/my.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

constexpr int kLaneCount = VexTerrainMap::kLaneCount;
constexpr int kTeamSize = VexTerrainMap::kHeroCount;

constexpr double kFirstWaveSeconds = 5;
constexpr double kWaveSeconds = 30;
constexpr float kRankSeconds = 1;

constexpr int kCitadelTier = 1;
// The position in this list is the camp's number: it picks the anchor and becomes the monster's
// group.
constexpr std::array<int, VexTerrainMap::kMonsterCount> kCampCodes = {1, 2, 3, 4};

// Up to this many trophies, the player's whole side is this much stronger.
constexpr int kRookieTrophies = 100;
constexpr float kRookieBonusPercent = 100;

void GiveRookieBonus(UnitEntity& hero) {
  // The local player's trophies decide for every hero of Blue, those led by the AI included. 100
  // trophies still earn the bonus, 101 do not.
  if (Info::My::Singleton().trophy > kRookieTrophies) return;
  using Stat = Info::Status::Type;
  for (const Stat stat : {Stat::HP, Stat::Damage, Stat::SkillDamage}) {
    // This goes into the hero's own copy of the record, so the bonus ends with the battle. The
    // combat values are worked out again once all three stats are changed.
    hero.unit->status->Add(stat, 0, kRookieBonusPercent);
  }
  hero.combat->RecalculateStatus();
}

}  // namespace

void VexGameMission_Skirmish::PlaceUnits() {
  // A loop of its own, so that both sides' heroes have their ids before any structure is made. A
  // citadel placed between them would take the id of Red's first slot.
  for (const Team force : kPlayingTeams) CreateHeroes(force);
  for (const Team force : kPlayingTeams) {
    CreateCitadel(force);
    CreateTurret(force);
    PrecacheMinion(force);
  }
  // Needs the towers and citadels of both sides in place, with the citadel's tier already set.
  world.UpdateDestructable();
  CreateNeutralMonster();
  CreateZones();
}

// Kill credit relies on each hero's id being its roster slot, and on no other unit having one.
void VexGameMission_Skirmish::CreateHeroes(Team force) {
  const VexTerrainMap::Base& base = *world.terrainMap->GetBaseInfo(force);
  const int firstSlot = force == Team::Blue ? 0 : kTeamSize;
  int& nextID = EntityManager::Singleton().count;
  for (int index = 0; index < kTeamSize; ++index) {
    const int slot = firstSlot + index;
    // The first empty slot ends the side, so a roster must be filled without gaps; a user behind a
    // gap gets no hero.
    if (!Info::Game::Singleton().players[slot]) break;
    // Set anew for each slot instead of being left to count on, so a slot whose hero cannot be
    // placed does not shift the ids after it.
    nextID = slot;
    UnitEntity* hero = PlaceHero(slot, force, Placement::At(*base.posHero[index]));
    if (!hero) continue;

    if (slot == 0) {
      GiveToPlayer(*hero);
    } else {
      // Blue's heroes are spread by slot: with three lanes, slot 4 would take lane 1. Red's lanes
      // are drawn at random.
      GiveToAI(*hero,
               force == Team::Blue ? slot % kLaneCount : GameManager::RandomInt(0, kLaneCount));
    }
    hero->InitMiniMap(0);
    if (force == Team::Blue) GiveRookieBonus(*hero);
  }
  // Moves past the side's whole range even if some slots were empty. With five to a side, Blue
  // leaves 5 and Red leaves 10, so no later unit gets a hero's id.
  nextID = firstSlot + kTeamSize;
}

void VexGameMission_Skirmish::CreateCitadel(Team force) {
  const Transform& anchor = *world.terrainMap->GetBaseInfo(force)->posCitadel;
  UnitEntity* citadel = world.GenerateNonPlayerCharacter(
      EntityObject::Type::Base, CodeFor(force, kCitadelCode), force, Placement::At(anchor));
  if (!citadel) return;

  const std::string brokenPath = fmt::format("Prefabs/Base/Base_Broken_{}", NameOf(force));
  if (GameObject* broken = Instantiate(brokenPath, &citadel->Object())) {
    // The ending looks the broken model up by this name. It stays hidden until then.
    broken->SetName("Model_Dead");
    broken->SetActive(false);
  }
  citadel->destructableTier = kCitadelTier;
  citadel->TeamInfo().citadel = citadel;
  citadel->InitMiniMap(0);
}

void VexGameMission_Skirmish::CreateTurret(Team force) {
  const auto& anchors = world.terrainMap->GetBaseInfo(force)->posTower;
  for (int index = 0; index < std::ssize(anchors); ++index) {
    UnitEntity* tower = PlaceTower(force, Placement::At(*anchors[index]));
    // A tower that could not be made is passed over, but the index still counts it, so the others
    // keep their minimap numbers.
    if (!tower) continue;
    tower->Object().AddComponent<VexTowerEvent>();
    tower->InitMiniMap(index);
  }
}

// One wave's worth, so that the first wave makes no objects.
void VexGameMission_Skirmish::PrecacheMinion(Team force) {
  // One unit for each lane and code, which is what a side sends in one run of CoSpawnMinion.
  for (int lane = 0; lane < kLaneCount; ++lane) {
    for (const int code : kWaveCodes) {
      world.Precache(EntityObject::Type::Minion, Info::Unit::Make(CodeFor(force, code)), force);
    }
  }
}

void VexGameMission_Skirmish::CreateNeutralMonster() {
  MonsterGroupManager& camps = MonsterGroupManager::SingleTon();
  // The camps live in a singleton outside the world, so it is emptied before this battle's
  // monsters are added.
  camps.Clear();
  for (int camp = 0; camp < std::ssize(kCampCodes); ++camp) {
    UnitEntity* monster = world.GenerateNonPlayerCharacter(
        EntityObject::Type::Monster, kCampCodes[camp], Team::Neutral,
        Placement::At(*world.terrainMap->mapInfo->monster[camp]));
    if (!monster) continue;
    VexMonsterAI* agent = monster->AI() ? monster->AI()->MonsterAI() : nullptr;
    if (!agent) {
      if (BuildOptionDefine::useDebugLog) Log::Error("AI가 없다");
      return;
    }
    // Taken from the monster as placed, and recorded before the camp manager gets it.
    agent->originalPosition = monster->Position();
    monster->group = camp;
    camps.AddMonster(*monster);
  }
}

void VexGameMission_Skirmish::CreateZones() {
  const Info::Map& map = *world.terrainMap->mapInfo;
  for (const Team force : kPlayingTeams) {
    world.healingZones[IndexOf(force)] =
        std::make_unique<VexHealingZone>(*map.healingZones[IndexOf(force)], force);
  }
  for (const BoxCollider* box : map.bushes->Object().GetComponentsInChildren<BoxCollider>()) {
    // The number is the size before the new bush is added: 0 for the first, 1 for the second.
    // GetBush depends on number and index being the same.
    world.bushZones.emplace_back(box->GetTransform(), static_cast<int>(world.bushZones.size()));
  }
  if (world.bushZones.empty()) Log::Warning("Map has not bush.");
}

void VexGameMission_Skirmish::StartMission() {
  for (const Team force : kPlayingTeams) PlayStartEffects(force);
  // Must come before the next line, since it sets the start time from which the first wave is
  // counted. A match started at 100 sends its first wave at 105.
  VexGameMissionBase::StartMission();
  time_SpawnMinion = time_StartMission + kFirstWaveSeconds;
}

void VexGameMission_Skirmish::UpdateMission(Status status) {
  if (status != Status::Accepted) return;
  const Info::Game& game = Info::Game::Singleton();
  if (game.isGameover) {
    ChangeStatus(game.result.win ? Status::Succeeded : Status::Failed);
  } else if (CheckStartSpawnMinion()) {
    // The battle scene hosts the wave, so it goes on through a pause and ends with the battle.
    GamePlayScene::Singleton()->StartRoutine(CoSpawnMinion());
  }
}

// Not a plain test: a true answer also books the next wave, so call it only where a wave will
// really be started. The 30 seconds run from now, not from the time that was due, so a long delay
// gives one late wave and no burst: due at 105 but asked at 200, it answers true once and books
// 230.
bool VexGameMission_Skirmish::CheckStartSpawnMinion() {
  if (Time::Fixed() < time_SpawnMinion) return false;
  time_SpawnMinion = Time::Fixed() + kWaveSeconds;
  return true;
}

Routine VexGameMission_Skirmish::CoSpawnMinion() {
  for (const int code : kWaveCodes) {
    // Tested before the wait below, because the end of the game also clears `gameStart` and the
    // routine would otherwise sit waiting.
    if (Info::Game::Singleton().isGameover) co_return;
    while (!world.gameStart) co_await NextFrame();
    // One rank: the same kind of minion for both sides in every lane at once. The next code
    // follows a second later.
    for (int lane = 0; lane < kLaneCount; ++lane) {
      for (const Team force : kPlayingTeams) SpawnMinion(force, code, lane);
    }
    co_await WaitSeconds(kRankSeconds);
  }
}

void VexGameMission_Skirmish::SpawnMinion(Team force, int blueCode, int lane) {
  const Transform& anchor = *world.terrainMap->GetBaseInfo(force)->posMinions[lane];
  UnitEntity* minion = world.GenerateNonPlayerCharacter(
      EntityObject::Type::Minion, CodeFor(force, blueCode), force, Placement::At(anchor));
  if (!minion) return;
  // Set on every spawn, because a minion from the pool may have walked another lane before. The
  // lane must match the anchor it was placed at.
  minion->AI()->UnitAI()->currentRouteDirection = lane;
  minion->InitMiniMap(0);
}

}  // namespace kv

/*
 * Builds a battle's ground, mission and units, and steps them while gameStart is set. The
 * constructor publishes the instance, loads the map data and hands over to the mission. UpdateStep
 * first advances a clock of steps and turns, then the entities, missiles and mission; bushes and
 * fog are handled only in their own step of each turn. Units of all kinds pass through
 * PrepareUnit, which takes one from the pool or creates it and resets it before it is placed. The
 * remaining methods look up teams, heroes and zones.
 */
#include "battle/world/game_world.h"

#include "ai/vex_component_ai.h"
#include "app/game_manager.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/presentation/effects/effect_container.h"
#include "battle/presentation/shadows/fake_shadow_manager.h"
#include "battle/world/bush_zone.h"
#include "battle/world/entity_manager.h"
#include "battle/world/fog/fog_system.h"
#include "battle/world/match/vex_game_mission_base.h"
#include "battle/world/physics_object_manager.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_healing_zone.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/combat.h"
#include "combat/missiles/missile_factory.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "foundation/data/unit.h"

namespace kv {
namespace {

constexpr float kStepMilliseconds = 200;
// Five steps of 200 ms make a turn of one second, with steps numbered 0 to 4. A pass tied to one
// step therefore runs on the frames of about 200 ms in every second.
constexpr int kStepsPerTurn = 5;
// The costly passes each keep to the frames of one step of the turn.
constexpr int kFogStep = 2;
constexpr int kBushStep = 3;

// Types without an entry, heroes among them, give nullopt, and PrepareUnit then leaves the unit's
// AI type alone.
std::optional<VexComponent_AI::AIType> AITypeOf(EntityObject::Type type) {
  if (type == EntityObject::Type::Monster) return VexComponent_AI::AIType::Neutral;
  if (type == EntityObject::Type::Minion) return VexComponent_AI::AIType::Minion;
  if (type == EntityObject::Type::Tower) return VexComponent_AI::AIType::Tower;
  return std::nullopt;
}

bool CanFight(const Info::Unit& record) {
  // A code without an entry in the unit table is turned down silently, while missing skill data is
  // also logged.
  if (!Data::Unit::list[record.code]) return false;
  if (!record.SkillInfo()) Log::Error("Unit Skill Info Error : {}", record.Name());
  return record.SkillInfo() != nullptr;
}

// Every kind of unit of a match is made before it starts, so a model that cannot be made keeps the
// battle from starting, with the reason that its loader gave.
GameObject* InstantiateModel(const Info::Unit& record) {
  // The watch must exist before the model is made, since the first error it catches becomes the
  // reason in the message. If it caught none, the model's path is reported as missing.
  const ErrorWatch watch;
  GameObject* model = record.Instantiate();
  if (!model) {
    Runtime::Fail(
        fmt::format("The battle cannot start without the model of {}: {}", record.CodeName(),
                    watch.First().empty() ? record.ModelPath() + " is missing" : watch.First()));
  }
  return model;
}

UnitEntity& CreateUnit(const Info::Unit& record) {
  UnitEntity& unit = *GameObject::Create(record.CodeName())->AddComponent<UnitEntity>();
  // Runtime::Fail returns to its caller, so a unit without a model is still built and registered,
  // and callers always get a valid reference.
  if (GameObject* model = InstantiateModel(record)) {
    model->SetParent(&unit.Object(), Keep::LocalPose);
    model->GetTransform().SetLocalPosition(kZero);
    model->GetTransform().SetLocalRotation(kNoRotation);
    const std::vector<Renderer*> renderers = model->GetComponentsInChildren<Renderer>();
    unit.renderArray.assign(renderers.begin(), renderers.end());
  }
  EntityManager::Singleton().AddEntity(&unit);
  return unit;
}

void Enter(UnitEntity& unit, const Placement& placement) {
  // The unit is moved while still inactive, so a pooled one does not become active at the place
  // where it was last left.
  unit.SetPositionAndRotation(placement.position, placement.rotation);
  unit.Activate();
}

}  // namespace

// Runtime::Fail does not leave the constructor, so later stages still run after a failure and the
// mission is guarded by its own check. When that check fails, `mission` stays null, which is why
// its users test it. The order of the teams must match IndexOf, which picks the entries.
GameWorld::GameWorld()
    : teamInfo{GamePlayTeamInfo(Team::Blue), GamePlayTeamInfo(Team::Red),
               GamePlayTeamInfo(Team::Neutral)} {
  // First of all: the units placed below look the world up.
  instance = this;
  terrainMap = GetTerrainMap();
  // A battle without its places would be empty, with its clock running.
  if (!terrainMap->IsComplete()) Runtime::Fail(terrainMap->Fault());
  tileMapManager = std::make_unique<VexTileMapManager>();
  if (std::string error; !tileMapManager->Initialize(error)) Runtime::Fail(error);
  PhysicsObjectManager::Singleton().SetEnabled(true);
  targetMark = Scene::Find("SceneRoot/Prefabs/UI_fx_target");
  // What cannot be read ends the program, and nothing is placed on ground that it lacks.
  if (terrainMap->IsComplete() && !Runtime::IsQuitting()) {
    // `mission` is assigned before Initialize runs, so anything that Initialize triggers in this
    // world, such as OnDyingUnit, already finds it.
    mission = VexGameMissionBase::Create(*this);
  }
  if (mission) mission->Initialize();
}

GameWorld::~GameWorld() {
  // A newer world may already have replaced this one as the instance.
  if (instance == this) instance = nullptr;
}

std::unique_ptr<VexTerrainMap> GameWorld::GetTerrainMap() const {
  return std::make_unique<VexTerrainMap>();
}

std::unique_ptr<VexGameMissionBase> GameWorld::CreateMission() {
  return VexGameMissionBase::Create(*this);
}

void GameWorld::UpdateStep(float deltaTime) {
  if (!gameStart) return;
  // The clock goes first, so the bush pass below and the fog pass in LateUpdateStep test the step
  // that this frame has reached.
  AdvanceClock(deltaTime);
  EntityManager::Singleton().UpdateStep(deltaTime);
  MissileFactory::Singleton().UpdateStep(deltaTime);
  if (mission) mission->Process(deltaTime);
  FakeShadowManager::Singleton().UpdateStep(deltaTime);
  GameManager::Coroutine(deltaTime);
  // Raised only here: entities, missiles and the mission still see the time at which the frame
  // began, while the healing zones and watchUpdate see the new one.
  gameTime += deltaTime;
  for (const auto& zone : healingZones) {
    // A slot may be empty, as GetHealingZone also allows.
    if (zone) zone->UpdateStep(deltaTime);
  }
  if (Info::Game::Singleton().step == kBushStep) {
    for (BushZone& bush : bushZones) bush.UpdateStep();
  }
  if (watchUpdate) watchUpdate(deltaTime);
}

// At most one step a frame: the rest of a long frame is dropped.
void GameWorld::AdvanceClock(float deltaTime) {
  tick += deltaTime * 1000;
  if (tick < kStepMilliseconds) return;
  // Keeps the part beyond the last whole step. From 190 ms, a frame of 450 ms gives 640, which
  // leaves 40 and moves on one step, not three.
  tick = std::fmod(tick, kStepMilliseconds);
  Info::Game& game = Info::Game::Singleton();
  if (++game.step < kStepsPerTurn) return;
  game.step = 0;
  ++game.turn;
}

void GameWorld::LateUpdateStep() {
  if (!gameStart) return;
  DropLostTarget();
  FogSystem* fog = FogSystem::Instance();
  // The fog's own state machine advances only on the frames of this step. A cycle that is
  // unfinished when the step ends goes on in the next turn, about 0.8 seconds later.
  if (fog && Info::Game::Singleton().step == kFogStep) fog->LateUpdateStep();
}

UnitEntity& GameWorld::GenerateUnit(EntityObject::Type type, std::shared_ptr<Info::Unit> record,
                                    Team force, bool reuse) {
  // A pooled unit has to match in type, code and side, so its model already fits the record.
  UnitEntity* pooled =
      reuse ? EntityManager::Singleton().FindDeactivatedEntity(type, record->code, force) : nullptr;
  UnitEntity& unit = pooled ? *pooled : CreateUnit(*record);
  // Everything from here on is written for pooled units too, because they still carry the level,
  // experience and summoner of their last use.
  unit.type = type;
  unit.force = force;
  unit.code = record->code;
  unit.Object().SetName(
      fmt::format("{}_{}_{}", EntityObject::ToString(type), record->CodeName(), unit.instanceID));
  // Moved only now, because the name above still reads the record and the move leaves the pointer
  // null.
  unit.unit = std::move(record);
  unit.level = 1;
  unit.exp = 0;
  unit.isSummoned = false;
  unit.summoner = nullptr;
  return unit;
}

UnitEntity* GameWorld::PrepareUnit(EntityObject::Type type, std::shared_ptr<Info::Unit> record,
                                   Team force, bool reuse, std::shared_ptr<Info::User> user) {
  // Checked before a unit is taken or made, so a refused record leaves nothing behind in the
  // registry or the pool.
  if (!CanFight(*record)) return nullptr;
  UnitEntity& unit = GenerateUnit(type, std::move(record), force, reuse);
  // Replaced on every use: a caller that passes no user clears the one that a pooled unit had.
  unit.user = std::move(user);
  unit.Initialize();
  unit.Reset();
  unit.AI()->SetEnabled(true);
  if (const auto aiType = AITypeOf(type)) unit.AI()->SetAIType(*aiType, false);
  return &unit;
}

UnitEntity* GameWorld::SpawnUnit(EntityObject::Type type, std::shared_ptr<Info::Unit> record,
                                 Team force, const Placement& placement, bool reuse) {
  UnitEntity* unit = PrepareUnit(type, std::move(record), force, reuse);
  // Entered only after Initialize and Reset, so the unit is fully set up when it is activated.
  if (unit) Enter(*unit, placement);
  return unit;
}

UnitEntity* GameWorld::GenerateHero(const std::shared_ptr<Info::User>& user, Team force,
                                    const Placement& placement) {
  if (!user || !user->hero) return nullptr;
  // The battle works on a copy, so SetStatus does not write to the user's own hero record.
  auto record = std::make_shared<Info::Unit>(*user->hero);
  record->SetStatus();
  UnitEntity* hero = PrepareUnit(EntityObject::Type::Hero, std::move(record), force, true, user);
  if (hero) Enter(*hero, placement);
  return hero;
}

UnitEntity* GameWorld::GenerateNonPlayerCharacter(EntityObject::Type type, int code, Team force,
                                                  const Placement& placement, bool reuse) {
  return SpawnUnit(type, Info::Unit::Make(code), force, placement, reuse);
}

void GameWorld::Precache(EntityObject::Type type, std::shared_ptr<Info::Unit> record, Team force) {
  constexpr float kParkingDepth = 100;
  // Reuse is off, so this makes a further unit even if a matching one is idle. It is parked 100
  // units below the ground's origin and deactivated, ready for a later spawn with reuse to find.
  if (UnitEntity* unit = PrepareUnit(type, std::move(record), force, false)) {
    unit->SetPosition(-kUp * kParkingDepth);
    unit->Deactivate();
  }
}

void GameWorld::PreLoading(const std::shared_ptr<Info::Unit>& record, Team force) {
  // The two enumerations agree on every type that a unit can have.
  const auto type = static_cast<EntityObject::Type>(record->GetType());
  if (EntityManager::Singleton().IsLoad(type, record->code, force)) return;
  // The pointer is passed by copy, so the record is still there for the effects on the next line.
  // These are loaded even if the unit was refused.
  Precache(type, record, force);
  EffectContainer::Singleton().PreLoadEffect(record->CodeName());
}

GamePlayTeamInfo& GameWorld::TeamInfo() { return GetTeamInfoByForce(Info::Game::Singleton().team); }

GamePlayTeamInfo& GameWorld::EnemyInfo() {
  // Blue faces Red; for any other local side the enemy is Blue.
  return GetTeamInfoByForce(Info::Game::Singleton().team == Team::Blue ? Team::Red : Team::Blue);
}

// Returns a copy, which stays valid when units are added to the side during a walk. A side out of
// range gives an empty list.
std::vector<UnitEntity*> GameWorld::GetAllyList(Team force) const {
  if (IndexOf(force) >= kTeamCount) return {};
  return teamInfo[IndexOf(force)].unitList;
}

std::vector<UnitEntity*> GameWorld::GetEnemyList(Team force) const {
  std::vector<UnitEntity*> enemies;
  if (IndexOf(force) >= kTeamCount) return enemies;
  for (const auto* list : EnemyLists(force))
    enemies.insert(enemies.end(), list->begin(), list->end());
  return enemies;
}

std::array<const std::vector<UnitEntity*>*, 2> GameWorld::EnemyLists(Team force) const {
  // Blue gets Red and Neutral, Red gets Blue and Neutral, and Neutral gets Blue and Red. These are
  // pointers to the live lists, so a caller that may add or remove units while walking should use
  // GetEnemyList, which copies them.
  const Team first = force == Team::Blue ? Team::Red : Team::Blue;
  const Team second = force == Team::Neutral ? Team::Red : Team::Neutral;
  return {&teamInfo[IndexOf(first)].unitList, &teamInfo[IndexOf(second)].unitList};
}

UnitEntity* GameWorld::GetHero(int id) const {
  for (const GamePlayTeamInfo& team : teamInfo) {
    const auto found = std::ranges::find(team.heroList, id, &UnitEntity::instanceID);
    if (found != team.heroList.end()) return *found;
  }
  return nullptr;
}

void GameWorld::OnDyingUnit(UnitEntity& unit) {
  // The mission is told first, so a hero is not yet among the dying heroes while it handles the
  // death.
  if (mission) mission->OnDyingUnit(unit);
  // Summoned heroes and those that can still be reborn are left out of the list.
  if (unit.IsHero() && !unit.isSummoned && !unit.combat->EnabledRebirth()) {
    unit.TeamInfo().lastDyingHeroList.push_back(&unit);
  }
}

void GameWorld::UpdateDestructable() {
  for (const Team force : kPlayingTeams) {
    const GamePlayTeamInfo& team = GetTeamInfoByForce(force);
    for (UnitEntity* tower : team.towerList) tower->ResetDestructable();
    if (team.citadel) team.citadel->ResetDestructable();
  }
}

BushZone* GameWorld::GetBush(int bushNum) {
  // A negative number or one past the end gives null, so RemoveUnitOnBush does nothing for it.
  return bushNum >= 0 && bushNum < std::ssize(bushZones) ? &bushZones[bushNum] : nullptr;
}

void GameWorld::RemoveUnitOnBush(int bushNum, UnitEntity& unit) {
  if (BushZone* bush = GetBush(bushNum)) bush->RemoveUnit(unit);
}

VexHealingZone* GameWorld::GetHealingZone(Team force) const {
  // Null has two causes: the side has no slot, or its slot is empty.
  return IndexOf(force) < healingZones.size() ? healingZones[IndexOf(force)].get() : nullptr;
}

}  // namespace kv

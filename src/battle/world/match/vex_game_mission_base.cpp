/*
 * Steps a match through its statuses and gives the modes their common ways of placing units.
 * Initialize has the mode place its units and queues the first status; after that each Process
 * call does one thing: update the current status, leave it or enter the queued one. ChangeStatus
 * only queues, so the hooks may call it at any time. Units placed here are also added to their
 * side's lists, which later code reads.
 */
#include "battle/world/match/vex_game_mission_base.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_unit_base_ai.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/gestures/vex_click_land_and_move.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/match/vex_game_mission_skirmish.h"
#include "battle/world/match/vex_game_mission_test.h"
#include "battle/world/match/zeridov_spawn.h"
#include "battle/world/unit_entity.h"
#include "combat/look.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace kv {
namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kStartEffectSeconds = 8;

}  // namespace

std::unique_ptr<VexGameMissionBase> VexGameMissionBase::Create(GameWorld& world) {
  const Info::Game::Mode mode = Info::Game::Singleton().mode;
  if (mode == Info::Game::Mode::MOBA) return std::make_unique<VexGameMission_Skirmish>(world);
  if (mode == Info::Game::Mode::Test) return std::make_unique<VexGameMission_Test>(world);
  return nullptr;
}

VexGameMissionBase::VexGameMissionBase(GameWorld& world, Info::Game::Mode type)
    : type(type), world(world) {}

VexGameMissionBase::~VexGameMissionBase() = default;

bool VexGameMissionBase::Initialize() {
  nextStatus = Status::Activated;
  initialized = true;
  PlaceUnits();
  SoundContainer::PlayBGM("BGM_Battle", kMusicVolume, true);
  return initialized;
}

void VexGameMissionBase::Process(float deltaTime) {
  // Invalid in `nextStatus` means that no change is pending.
  if (nextStatus == Status::Invalid) {
    UpdateMission(currStatus);
    const bool isPlaying = currStatus == Status::Activated || currStatus == Status::Accepted;
    // Play time is the sum of the steps spent updating, so frames used for a change of status do
    // not count.
    if (isPlaying && isMissionStarted) time_ElapsedStartMission += deltaTime;
  } else if (nextStatus == currStatus) {
    // Cleared before the hook runs, so that a status queued inside EnterMission is kept. From
    // Initialize, the first call makes Activated current, the second enters it and queues
    // Accepted, the third makes Accepted current, the fourth starts the match and the fifth is its
    // first update.
    nextStatus = Status::Invalid;
    EnterMission(currStatus);
  } else {
    ExitMission(currStatus);
    currStatus = nextStatus;
  }
  // Runs whatever the status is, also in the frames that change it.
  if (zeridovManager) zeridovManager->UpdateStep(deltaTime);
}

void VexGameMissionBase::EnterMission(Status status) {
  if (status == Status::Activated) ChangeStatus(Status::Accepted);
  if (status == Status::Accepted) StartMission();
}

void VexGameMissionBase::StartMission() {
  time_StartMission = Time::Fixed();
  isMissionStarted = true;
  Log::Info("Mission Start!!!");
}

UnitEntity* VexGameMissionBase::PlaceHero(size_t slot, Team force, const Placement& placement) {
  const std::shared_ptr<Info::User>& user = Info::Game::Singleton().players[slot];
  // A slot counts as empty without a user, without a hero or with hero code 0. Callers must expect
  // null.
  if (!user || !user->hero || user->hero->code == 0) return nullptr;
  UnitEntity* hero = world.GenerateHero(user, force, placement);
  if (hero) hero->TeamInfo().heroList.push_back(hero);
  return hero;
}

// The agent, the scene and the click input each keep their own note of the played hero, so they
// are set together, and the camera is brought to the hero.
void VexGameMissionBase::GiveToPlayer(UnitEntity& hero) {
  hero.AI()->SetAIType(VexComponent_AI::AIType::Player, false);
  GamePlayScene::Singleton()->player = &hero;
  VexClickLandAndMove::unitEntity = &hero;
  VexCameraManager::SetCameraToPosition(hero.Position());
}

void VexGameMissionBase::GiveToAI(UnitEntity& hero, int lane) {
  hero.AI()->SetAIType(VexComponent_AI::AIType::Hero, false);
  // The lane is written to the agent as it stands after the type is set, so keep this order.
  hero.AI()->UnitAI()->currentRouteDirection = lane;
}

// Takes Blue's code and shifts it for Red: 1001 for Blue, 2001 for Red.
UnitEntity* VexGameMissionBase::PlaceTower(Team force, const Placement& placement) {
  UnitEntity* tower = world.GenerateNonPlayerCharacter(
      EntityObject::Type::Tower, CodeFor(force, kTowerCode), force, placement);
  if (tower) tower->TeamInfo().towerList.push_back(tower);
  return tower;
}

void VexGameMissionBase::PlayStartEffects(Team force) const {
  for (const UnitEntity* hero : world.GetTeamInfoByForce(force).heroList) {
    Look::Shared("StartPointEffect").At(hero->Position()).Play(kStartEffectSeconds);
  }
}

}  // namespace kv

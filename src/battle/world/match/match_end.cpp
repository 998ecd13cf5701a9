// From the fall of a citadel to the rewards on the result screen.
#include <fmt/core.h>

#include "app/screen_host.h"
#include "app/web_server.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/presentation/input_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/match/vex_game_mission_base.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/combat_stats.h"
#include "combat/look.h"
#include "foundation/util/vex_utility.h"

namespace kv::VexGameWorldEvent {
namespace {

constexpr float kCameraSpeed = 60;
constexpr float kExplosionTowardsCamera = 0.5f;
constexpr float kExplosionSeconds = 10;
constexpr float kCheerSeconds = 1.5f;
constexpr float kCollapseSeconds = 1;
constexpr float kResultSeconds = 2;

void PlayOnLivingHeroes(const GamePlayTeamInfo& team, Data::AnimationDefine animation) {
  for (UnitEntity* hero : team.heroList) {
    if (hero->isAlive) hero->PlayAnimation(animation);
  }
}

// Ends at once when there is no camera rig. The handle is tested again each frame, so the wait
// also ends if the rig goes away during the flight.
Routine FlyCameraTo(Vec3 position) {
  const Handle<VexCameraManager> rig = VexCameraManager::Singleton();
  if (!rig) co_return;
  VexCameraManager::SetCameraToPositionByVelocity(rig->TransformOnMap().Position(), position,
                                                  kCameraSpeed, VexCameraManager::State::DoNothing);
  while (rig && rig->CurrentState() == VexCameraManager::State::OnForcedMove) co_await NextFrame();
}

// Plays the fall in order: the camera arrives, the citadel explodes and the winners cheer, the
// losers fall 1.5 seconds later, and after another second the models are swapped. A losing side
// with no citadel skips all of it, and the result follows directly.
Routine PresentTerminateMission(GameWorld* world) {
  const GamePlayTeamInfo& winners = world->GetTeamInfoByForce(world->winner);
  const GamePlayTeamInfo& losers = world->GetTeamInfoByForce(OppositeOf(world->winner));
  UnitEntity* citadel = losers.citadel;
  if (!citadel) co_return;

  co_await FlyCameraTo(citadel->Position());
  Look::Shared(fmt::format("{}NexusExplosion", NameOf(losers.force)))
      .At(VexUtility::TowardsCamera(citadel->Position(), kExplosionTowardsCamera))
      .TurnedTo(kNoRotation)
      .Play(kExplosionSeconds);
  SoundContainer::PlaySound("Tower_Destruction", citadel);
  PlayOnLivingHeroes(winners, Data::AnimationDefine::Win);
  co_await WaitSeconds(kCheerSeconds);
  PlayOnLivingHeroes(losers, Data::AnimationDefine::Die);
  co_await WaitSeconds(kCollapseSeconds);

  // The first child is taken as the intact model. "Model_Dead" is the name that the skirmish gives
  // the hidden broken model when it places the citadel, so the two names must stay the same.
  if (GameObject* standing = citadel->Object().Child(0)) standing->SetActive(false);
  if (GameObject* broken = citadel->Object().Find("Model_Dead")) broken->SetActive(true);
}

// The battle scene hosts this, so it goes on through the pause and ends with the battle.
Routine OnGameCompletedResult(GameWorld* world) {
  // Victory tests this flag, so once it is clear a second citadel falling cannot start another
  // ending.
  world->gameStart = false;
  // The skirmish reads this to stop sending waves and to leave its playing status.
  Info::Game::Singleton().isGameover = true;
  // An open give-up question would stay on top of the result.
  ScreenHost::Get().CloseAll();
  InputManager::SetBaseEscape(nullptr);
  GamePlayScene::Singleton()->SetPause();
  UIEventGamePlay& hud = UIEventGamePlay::Singleton();
  if (hud.battleUI) hud.battleUI->SetActive(false);

  co_await PresentTerminateMission(world);
  hud.ShowResult();
  SendResultServer();
  // The result stays up for at least two seconds, even if the server answers sooner. After that
  // the loop waits for the answer; without a mission nothing was sent and there is nothing to wait
  // for.
  co_await WaitSeconds(kResultSeconds);
  while (world->mission && !world->mission->response) co_await NextFrame();
  co_await hud.ShowReward();
}

void RecordPlayer(const UnitEntity& player, Info::Game::Result& result) {
  const VexComponent_Achievement& record = *player.Achievement();
  result.kill = record.killCount;
  result.death = record.deathCount;
  result.assist = record.assistCount;
  result.tower = record.killCountTower;
  result.minion = record.killCountMinion;
  result.monster = record.killCountMonster;
  result.skill = record.skill;
  result.level = record.levelUp;
  result.recall = record.recall;
  result.damage = player.combatStats->TotalDamage();
}

}  // namespace

void Victory(Team team) {
  GameWorld* world = GameWorld::Singleton();
  if (!world || !world->gameStart) return;
  // Set before the routine starts, because both the citadel shown falling and the result sent are
  // worked out from it.
  world->winner = team;
  GamePlayScene::Singleton()->StartRoutine(OnGameCompletedResult(world));
}

void SendResultServer() {
  const GameWorld& world = *GameWorld::Singleton();
  if (!world.mission) return;
  Info::Game::Result& result = Info::Game::Singleton().result;
  // Cleared first because the player's record is copied only if there is a player; the fields set
  // here must not mix with those of an earlier battle.
  result.Clear();
  // The result is told from Blue's side. In the skirmish the local player holds slot 0, which is
  // Blue's.
  result.win = world.winner == Team::Blue;
  result.playTime = ToInt(world.mission->time_ElapsedStartMission);
  if (const UnitEntity* player = GamePlayScene::Player()) RecordPlayer(*player, result);
  // Must come before the request. Cleared afterwards, it could wipe out an answer already
  // received, and OnGameCompletedResult would go on waiting.
  world.mission->response = false;
  WebServer::Singleton().GameFinish();
}

}  // namespace kv::VexGameWorldEvent

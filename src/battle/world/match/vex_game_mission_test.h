// The practice battle: the player's hero among targets that never act. It has no end.
#pragma once

#include "battle/world/match/vex_game_mission_base.h"

namespace kv {

class VexGameMission_Test final : public VexGameMissionBase {
 public:
  explicit VexGameMission_Test(GameWorld& world)
      : VexGameMissionBase(world, Info::Game::Mode::Test) {}

 private:
  void PlaceUnits() override;
  void StartMission() override;

  void CreateOpponents(const GameObject& places);
  void CreateMinions(const GameObject& places);
  void CreateTowers(const GameObject& places);
};

}  // namespace kv

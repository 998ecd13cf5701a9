// The match of five against five: two bases, three lanes of minion waves, and the jungle.
#pragma once

#include <array>

#include "battle/world/match/vex_game_mission_base.h"
#include "engine/core/routine.h"

namespace kv {

class VexGameMission_Skirmish final : public VexGameMissionBase {
 public:
  explicit VexGameMission_Skirmish(GameWorld& world)
      : VexGameMissionBase(world, Info::Game::Mode::MOBA) {}

  double time_SpawnMinion = 0;  // The fixed time of the next wave.

 private:
  // The ranks of a wave, front to back.
  static constexpr std::array kWaveCodes = {kMeleeMinionCode, kMeleeMinionCode, kRangedMinionCode,
                                            kRangedMinionCode, kHeavyMinionCode};

  void PlaceUnits() override;
  void StartMission() override;
  void UpdateMission(Status status) override;

  void CreateHeroes(Team force);
  void CreateCitadel(Team force);
  void CreateTurret(Team force);
  void PrecacheMinion(Team force);
  void CreateNeutralMonster();
  void CreateZones();

  bool CheckStartSpawnMinion();
  Routine CoSpawnMinion();
  void SpawnMinion(Team force, int blueCode, int lane);
};

}  // namespace kv

// A game mode's part of a battle: it places the units and runs the match through its statuses.
#pragma once

#include <memory>

#include "battle/world/placement.h"
#include "battle/world/team.h"

namespace kv {

class GameWorld;
class UnitEntity;
class VexEventObject;
class ZeridovSpawn;

class VexGameMissionBase {
 public:
  enum class Status {
    Invalid = -1,
    Deactivated,
    Activated,
    Accepted,  // The match is being played.
    Succeeded,
    Failed,
    Draw,
    Completed,
    Impossible,
  };

  // The match of the current game mode; null for a mode that has none.
  static std::unique_ptr<VexGameMissionBase> Create(GameWorld& world);

  virtual ~VexGameMissionBase();

  const Info::Game::Mode type;
  bool initialized = false;
  bool isMissionStarted = false;
  double time_StartMission = 0;                  // Fixed time.
  float time_ElapsedStartMission = 0;            // The play time of the result, in seconds.
  bool response = false;                         // The server has answered the result.
  std::unique_ptr<ZeridovSpawn> zeridovManager;  // A mode's boss, if it has one.

  // Places every unit of the mode.
  bool Initialize();
  // One frame. A change of status takes two: one to leave the old status, one to enter the new.
  void Process(float deltaTime);
  Status CurrentStatus() const { return currStatus; }
  void ChangeStatus(Status next) { nextStatus = next; }

  virtual void OnDyingUnit(UnitEntity& /*unit*/) {}
  virtual void OnEvent(const VexEventObject& /*eventObject*/) {}

  // Puts the hero under the local player's control.
  static void GiveToPlayer(UnitEntity& hero);

 protected:
  // Blue's rows of the unit table.
  static constexpr int kCitadelCode = 1000;
  static constexpr int kTowerCode = 1001;
  static constexpr int kMeleeMinionCode = 1002;
  static constexpr int kRangedMinionCode = 1003;
  static constexpr int kHeavyMinionCode = 1004;
  static constexpr int CodeFor(Team force, int blueCode) {
    constexpr int kRedOffset = 1000;
    return force == Team::Red ? blueCode + kRedOffset : blueCode;
  }

  VexGameMissionBase(GameWorld& world, Info::Game::Mode type);

  virtual void PlaceUnits() = 0;
  virtual void EnterMission(Status status);
  virtual void UpdateMission(Status /*status*/) {}
  virtual void ExitMission(Status /*status*/) {}
  virtual void StartMission();

  // The hero of a roster slot, added to its side; null when the slot has none to place.
  UnitEntity* PlaceHero(size_t slot, Team force, const Placement& placement);
  // Hands a hero to the AI on a lane.
  static void GiveToAI(UnitEntity& hero, int lane);
  UnitEntity* PlaceTower(Team force, const Placement& placement);
  void PlayStartEffects(Team force) const;

  GameWorld& world;

 private:
  Status currStatus = Status::Invalid;
  Status nextStatus = Status::Invalid;
};

}  // namespace kv

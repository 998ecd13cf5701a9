// The battle: its map, sides and match, the clock that paces them, and the player's target.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "battle/world/entity_object.h"
#include "battle/world/game_play_team_info.h"
#include "battle/world/placement.h"

namespace kv {

class BushZone;
class UnitEntity;
class VexGameMissionBase;
class VexHealingZone;
class VexTerrainMap;
class VexTileMapManager;

class GameWorld {
 public:
  // Null outside a battle.
  static GameWorld* Singleton() { return instance; }
  // Gives up being the instance. The battle scene frees the object.
  static void Destroy() { instance = nullptr; }

  // Reads the scene and the map, and places every unit of the game mode.
  GameWorld();
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  bool gameStart = false;  // The world stands still while this is clear.
  float gameTime = 0;      // Seconds played.
  Team winner = Team::Blue;
  std::array<GamePlayTeamInfo, kTeamCount> teamInfo;
  std::unique_ptr<VexTerrainMap> terrainMap;
  std::unique_ptr<VexTileMapManager> tileMapManager;
  std::unique_ptr<VexGameMissionBase> mission;  // Null in a mode that has no match.
  // Blue's, then Red's; null in a mode that has none.
  std::array<std::unique_ptr<VexHealingZone>, 2> healingZones;
  std::vector<BushZone> bushZones;                   // Indexed by bush number.
  std::function<void(float deltaTime)> watchUpdate;  // Called at the end of each frame step.
  int aliveSuperMinionCount = 0;
  bool allowSpawnSuperMinion = false;

  Handle<UnitEntity> targetNext;   // The last choice of ChangeTarget.
  Handle<UnitEntity> skillTarget;  // Chosen from the portraits for the aiming indicators.
  double lastTargetChange = 0;     // Fixed time.

  void UpdateStep(float deltaTime);
  void LateUpdateStep();

  // Reads the scene's anchors anew. The world keeps what its constructor read in `terrainMap`.
  std::unique_ptr<VexTerrainMap> GetTerrainMap() const;
  // The match of the game mode; null in a mode that has none.
  std::unique_ptr<VexGameMissionBase> CreateMission();

  // Puts a unit on the field, ready to act, with the AI of its type (a hero gets none). With
  // `reuse` it comes from the pool when it can. Null, with an error, for a record that the tables
  // do not know.
  UnitEntity* SpawnUnit(EntityObject::Type type, std::shared_ptr<Info::Unit> record, Team force,
                        const Placement& placement, bool reuse = true);
  // The hero fights with a copy of the user's record, so that its upgrades end with the battle.
  UnitEntity* GenerateHero(const std::shared_ptr<Info::User>& user, Team force,
                           const Placement& placement);
  UnitEntity* GenerateNonPlayerCharacter(EntityObject::Type type, int code, Team force,
                                         const Placement& placement, bool reuse = true);
  // Only makes the unit, or takes it from the pool: it is neither initialised nor active.
  UnitEntity& GenerateUnit(EntityObject::Type type, std::shared_ptr<Info::Unit> record, Team force,
                           bool reuse);
  // Adds a unit to the pool without its ever entering the field.
  void Precache(EntityObject::Type type, std::shared_ptr<Info::Unit> record, Team force);
  // Precaches one unit of that kind, with its effects, unless one exists.
  void PreLoading(const std::shared_ptr<Info::Unit>& record, Team force);

  GamePlayTeamInfo& GetTeamInfoByForce(Team force) { return teamInfo[IndexOf(force)]; }
  // The local player's side, and the one opposite.
  GamePlayTeamInfo& TeamInfo();
  GamePlayTeamInfo& EnemyInfo();
  GamePlayTeamInfo& NeutralTeamInfo() { return GetTeamInfoByForce(Team::Neutral); }
  // Copies, dead and pooled units included. The enemies are the other two sides, in team order.
  std::vector<UnitEntity*> GetAllyList(Team force) const;
  std::vector<UnitEntity*> GetEnemyList(Team force) const;
  // The two lists that GetEnemyList joins.
  std::array<const std::vector<UnitEntity*>*, 2> EnemyLists(Team force) const;
  UnitEntity* GetHero(int id) const;

  void OnDyingUnit(UnitEntity& unit);
  // Applies the tier rule to every standing structure.
  void UpdateDestructable();
  // Null for a number that no bush has.
  BushZone* GetBush(int bushNum);
  void RemoveUnitOnBush(int bushNum, UnitEntity& unit);
  // Null when the side has none.
  VexHealingZone* GetHealingZone(Team force) const;

  // The player's current target, which carries the marker.
  UnitEntity* Target() const;
  void SetTarget(UnitEntity* unit);
  // The player's attack order. Without a usable target it takes the nearest enemy.
  void Attack(UnitEntity* wanted);
  // Moves `targetNext` on to the next enemy nearby, heroes first.
  void ChangeTarget();
  // -1, 0 or 1 as `a` comes before, with or after `b` in target cycling: by `distance`.
  static int SortByDistance(const UnitEntity& a, const UnitEntity& b);

 private:
  static inline GameWorld* instance = nullptr;

  void AdvanceClock(float deltaTime);
  UnitEntity* PrepareUnit(EntityObject::Type type, std::shared_ptr<Info::Unit> record, Team force,
                          bool reuse, std::shared_ptr<Info::User> user = nullptr);
  void DropLostTarget();

  float tick = 0;  // Milliseconds toward the next step.
  Handle<UnitEntity> target;
  Handle<GameObject> targetMark;
};

}  // namespace kv

// The anchors of the battle scene, gathered once: where things stand and where the camera may go.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/world/team.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace kv {

class BoxCollider;
class Transform;
namespace Info {
class Map;
}

// The pointers lead into the battle scene, which outlives its world.
class VexTerrainMap {
 public:
  static constexpr size_t kLaneCount = 3;
  static constexpr size_t kTowerCount = 3;
  static constexpr size_t kHeroCount = 5;
  static constexpr size_t kMonsterCount = 4;

  // One side's anchors, none of them null.
  struct Base {
    Transform* posCitadel = nullptr;
    std::array<Transform*, kTowerCount> posTower{};
    std::array<Transform*, kHeroCount> posHero{};  // The first is where heroes return.
    std::array<Transform*, kLaneCount> posMinions{};
  };

  struct NeutralUnit {
    Vec3 spawnPosition{};
    float startDegree_Y = 0;  // The y of the anchor's quaternion, not an angle.
  };

  VexTerrainMap() { Initialize(); }

  Info::Map* mapInfo = nullptr;
  GameObject* mapRoot = nullptr;
  GameObject* mapPlane = nullptr;
  BoxCollider* mapSightBoundary = nullptr;
  std::optional<Base> baseInfo_Blue;
  std::optional<Base> baseInfo_Red;
  // Absent until their Initialize function below is called.
  std::optional<std::array<NeutralUnit, kMonsterCount>> monsterData;
  std::optional<std::array<Vec3, 2>> contSupplyItemPosition;  // North, south.

  // False when the scene lacks an anchor, which Fault() then names with the scene's file. There are
  // then no bases.
  bool Initialize();
  bool IsComplete() const { return baseInfo_Blue && baseInfo_Red; }
  const std::string& Fault() const { return fault; }
  // Null for the neutral side and in an incomplete scene.
  const Base* GetBaseInfo(Team forceCode) const;

  void InitializeNeutralUnitInformation();
  void InitializeSupplyItemPosition(Transform* tfPosition);
  bool CollideSightBoundary(Vec3 coord) const;
  // The sight boundary's extent along x and z.
  std::optional<Vec2> GetMapSize() const;

  // Binds the ground's materials, and those of all below it, to the running build's shaders.
  void InitShader();

 private:
  void InitializeMapInformation();

  std::string fault;
};

// Terrain maps by number, for a game with more than one.
class VexTerrainMapManager {
 public:
  bool Initialize() { return true; }
  bool LoadTerrainMap(int /*mapID*/) { return true; }
  bool AddTerrainMap(int mapID, std::unique_ptr<VexTerrainMap> terrainMap);
  VexTerrainMap* FindTerrainMap(int mapID) const;

 private:
  std::map<int, std::unique_ptr<VexTerrainMap>> contTerrainMap;
};

// Marks a place for a tower while a map is laid out.
class VexTurretPosition final : public Component {
 public:
  float radius = 1;

  void DrawDebug() const;
  void Describe(Fields& fields) override;
};

}  // namespace kv

// The five tile layers of a battle, which answer every question about the ground.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "battle/map/vex_tile_map.h"

namespace kv {

class VexTileMapManager {
 public:
  // Layer bits, combined into masks.
  static constexpr int kLayerTerrainWall = 1;
  static constexpr int kLayerTempMap = 2;  // scratch of one detour search
  static constexpr int kLayerReserved = 4;
  static constexpr int kLayerUnit = 8;  // footprints of standing units
  static constexpr int kLayerStructure = 16;
  static constexpr int kMaxLayerCount = 5;
  // What no unit may stand on.
  static constexpr int kSolidLayers = kLayerTerrainWall | kLayerStructure;

  static constexpr std::string_view kTileMapPath = "Data/TileMap";

  // The manager made last, which is the running battle's; null when it is gone.
  static VexTileMapManager* Singleton() { return instance; }

  VexTileMapManager();
  ~VexTileMapManager();
  VexTileMapManager(const VexTileMapManager&) = delete;
  VexTileMapManager& operator=(const VexTileMapManager&) = delete;

  // Loads the battle's walls. False when the map file is missing or damaged, and then `error` says
  // so, naming the file; no battle can be played on the open ground that is left.
  bool Initialize(std::string& error);
  // Reads a map file into the wall layer. Gives what kept it from being read, naming the file.
  std::optional<std::string> LoadTileMap(std::string_view tileMapPath);

  // Null for anything but a single layer bit.
  VexTileMap* GetTileMapByLayer(int layer);

  // Whether any layer of the mask is set at the tile, which must lie on the grid.
  bool IsSet(int layerMask, VexPointInt2 tile) const {
    for (int index = 0; index < kMaxLayerCount; ++index) {
      if ((layerMask & (1 << index)) != 0 && tileMapLayer[index][tile] > 0) return true;
    }
    return false;
  }

  bool initialized = false;

 private:
  static inline VexTileMapManager* instance = nullptr;

  std::array<VexTileMap, kMaxLayerCount> tileMapLayer;  // in bit order
};

}  // namespace kv

#include "battle/map/vex_tile_map_manager.h"

#include "battle/map/tile_map_file.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace kv {

VexTileMapManager::VexTileMapManager() { instance = this; }

VexTileMapManager::~VexTileMapManager() {
  if (instance == this) instance = nullptr;
}

bool VexTileMapManager::Initialize() {
  LoadTileMap(kTileMapPath);
  initialized = true;
  return true;
}

void VexTileMapManager::LoadTileMap(std::string_view tileMapPath) {
  const auto text = Resources::LoadText(tileMapPath);
  if (!text) {
    Log::Error("The map file \"{}\" is missing", tileMapPath);
    return;
  }
  if (const auto problem = TileMapFile::Read(*text, *GetTileMapByLayer(kLayerTerrainWall))) {
    Log::Error("The map file \"{}\" is damaged: {}", tileMapPath, *problem);
  }
}

VexTileMap* VexTileMapManager::GetTileMapByLayer(int layer) {
  for (int index = 0; index < kMaxLayerCount; ++index) {
    if (layer == 1 << index) return &tileMapLayer[index];
  }
  return nullptr;
}

}  // namespace kv

/*
 * Registers the running battle's layers and fills the wall layer from the map file, turning a
 * failed load into a message.
 */
#include "battle/map/vex_tile_map_manager.h"

#include <fmt/core.h>

#include "battle/map/tile_map_file.h"
#include "engine/core/resources.h"

namespace kv {

VexTileMapManager::VexTileMapManager() { instance = this; }

VexTileMapManager::~VexTileMapManager() {
  // A newer manager may already have taken the place and must keep it.
  if (instance == this) instance = nullptr;
}

bool VexTileMapManager::Initialize(std::string& error) {
  const std::optional<std::string> problem = LoadTileMap(kTileMapPath);
  if (problem) error = *problem;
  // Set after a failed load too, so it does not tell whether the walls were read.
  initialized = true;
  return !problem;
}

std::optional<std::string> VexTileMapManager::LoadTileMap(std::string_view tileMapPath) {
  static constexpr std::string_view kExtensions[] = {".xml"};
  std::string unreadable;
  const std::optional<ResourceFile> file = Resources::Read(tileMapPath, kExtensions, unreadable);
  if (!file) {
    return unreadable.empty() ? fmt::format("The map file \"{}\" is missing", tileMapPath)
                              : "The map file " + unreadable;
  }
  if (const auto problem = TileMapFile::Read(file->bytes, *GetTileMapByLayer(kLayerTerrainWall))) {
    return fmt::format("The map file \"{}\" is damaged: {}", file->file.string(), *problem);
  }
  return std::nullopt;
}

VexTileMap* VexTileMapManager::GetTileMapByLayer(int layer) {
  for (int index = 0; index < kMaxLayerCount; ++index) {
    // Layer 8 is 1 << 3 and gives index 3; a mask such as 9 matches no index.
    if (layer == 1 << index) return &tileMapLayer[index];
  }
  return nullptr;
}

}  // namespace kv

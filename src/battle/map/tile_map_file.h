// The map file: XML with one element per row of tiles and one character per tile, "0" for open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/map/vex_tile_map.h"

namespace kv::TileMapFile {

// Sets the cells that the text covers to 0 or 1. Returns what is wrong with the text, if anything;
// a map of the wrong size is still read as far as it and the grid go.
std::optional<std::string> Read(std::string_view text, VexTileMap& walls);

// The text of a map file. The counts must not exceed the grid's.
std::string Write(const VexTileMap& walls, int code, int columnCount = VexTileMap::kTileColumnCount,
                  int rowCount = VexTileMap::kTileRowCount);

}  // namespace kv::TileMapFile

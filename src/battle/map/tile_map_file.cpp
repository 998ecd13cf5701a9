/*
 * Reads a map's walls from XML and writes them in the same layout, one element of digits for each
 * row. Read hands the TileInfo element to ParseNode_TileInfo, which returns a problem's text, or
 * nothing on success. Tiles are stored while the rows are read, so a refused file can still have
 * changed `walls`.
 */
#include "battle/map/tile_map_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

namespace kv::TileMapFile {
namespace {

constexpr int kColumns = VexTileMap::kTileColumnCount;
constexpr int kRows = VexTileMap::kTileRowCount;

void ReadRow(std::string_view text, int row, int columnCount, VexTileMap& walls) {
  for (int column = 0; column < columnCount; ++column) {
    // Any character but '0' is a wall. Columns past the end of a short text are set to 0, which
    // clears what the grid held there.
    const bool isWall = column < std::ssize(text) && text[column] != '0';
    walls[{column, row}] = isWall ? 1 : 0;
  }
}

// Rows count only in their order: one that comes too early is passed over.
std::optional<std::string> ParseNode_TileInfo(pugi::xml_node tileInfo, VexTileMap& walls) {
  const int columnCount = tileInfo.attribute("X").as_int();
  std::optional<std::string> problem;
  int row = 0;
  for (const pugi::xml_node element : tileInfo.children()) {
    // Row0, Row2, Row1 in that order stores rows 0 and 1 and ends with a count of 2.
    if (element.name() != fmt::format("Row{}", row)) continue;
    const std::string_view text = element.child_value();
    // Rows past the grid are counted but not stored, so the message below can give the full number
    // found.
    if (row < kRows) ReadRow(text, row, std::min(columnCount, kColumns), walls);
    if (!problem && std::ssize(text) < columnCount) {
      problem = fmt::format("Row{} has {} tiles, not {}", row, text.size(), columnCount);
    }
    ++row;
  }
  // A wrong size is reported ahead of a short row.
  if (columnCount != kColumns || row != kRows) {
    return fmt::format("it has {} x {} tiles, not {} x {}", columnCount, row, kColumns, kRows);
  }
  return problem;
}

}  // namespace

std::optional<std::string> Read(std::string_view text, VexTileMap& walls) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) return fmt::format("{} at byte {}", parsed.description(), parsed.offset);

  // When there is no Data element this is a null node, whose child is null too, so the one check
  // below covers both.
  const pugi::xml_node data = document.find_node(
      [](pugi::xml_node node) { return std::string_view(node.name()) == "Data"; });
  const pugi::xml_node tileInfo = data.child("TileInfo");
  if (!tileInfo) return "it has no Data/TileInfo element";
  return ParseNode_TileInfo(tileInfo, walls);
}

// The counts index `walls` directly and must fit its grid. Read accepts the text only if they
// equal kColumns and kRows.
std::string Write(const VexTileMap& walls, int code, int columnCount, int rowCount) {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Data>\n";
  text += fmt::format("    <REFCode>{}</REFCode>\n", code);
  text += fmt::format("    <TileInfo X=\"{}\" Y=\"{}\">\n", columnCount, rowCount);
  for (int row = 0; row < rowCount; ++row) {
    std::string tiles;
    for (int column = 0; column < columnCount; ++column) {
      tiles += walls[{column, row}] > 0 ? '1' : '0';
    }
    text += fmt::format("        <Row{0}>{1}</Row{0}>\n", row, tiles);
  }
  return text + "    </TileInfo>\n</Data>\n";
}

}  // namespace kv::TileMapFile

/*
 * Lays a see-through picture of the tile grid over the scene. One table ties each layer to its
 * flag, caption and colour, and Describe, OnLateFrame and OnGui all walk it, so a row added there
 * is registered, drawn and given a switch together. The panel changes the flags, and the late
 * frame reads them.
 */
#include "devtools/map_editor/vex_tile_drawer.h"

#include "battle/map/vex_tile_map_manager.h"
#include "battle/world/game_play_scene.h"
#include "devtools/map_editor/vex_tile_brusher.h"
#include "engine/core/fields.h"
#include "engine/render/debug_draw.h"
#include "engine/render/screen.h"

namespace kv {
namespace {

using Manager = VexTileMapManager;

// See-through, so that the scenery can be held against the tiles.
constexpr float kAlpha = 0.35f;
constexpr Color kLineColor{0.5f, 0.5f, 0.5f, kAlpha};
constexpr Vec3 kLineLift{0, 0.04f, 0};  // Clear of the ground.
constexpr Vec3 kBoxSize{VexTileMap::kSingleTileSize, VexTileMap::kHalfTileSize,
                        VexTileMap::kSingleTileSize};
constexpr float kSwitchPitch = 34;  // Pixels.

// The flag is held as a pointer to a member, so the table can be constant and still serve
// whichever drawer applies it with this->*isOn.
struct LayerSwitch {
  std::string_view field;
  std::string_view caption;
  bool VexTileDrawer::*isOn;
  int layer;
  Color color;
};

// In the order of drawing.
// clang-format off
constexpr LayerSwitch kLayerSwitches[] = {
    {"drawBlocks", "Walls", &VexTileDrawer::drawBlocks,
     Manager::kLayerTerrainWall, {1, 0, 0, kAlpha}},
    {"drawUnitBlocks", "Units", &VexTileDrawer::drawUnitBlocks,
     Manager::kLayerUnit, {1, 0, 1, kAlpha}},
    {"drawReservedBlocks", "Reserved", &VexTileDrawer::drawReservedBlocks,
     Manager::kLayerReserved, {1, 1, 0, kAlpha}},
    {"drawTempBlocks", "Temporary", &VexTileDrawer::drawTempBlocks,
     Manager::kLayerTempMap, {1, 1, 1, kAlpha}},
    {"drawStructureBlocks", "Structures", &VexTileDrawer::drawStructureBlocks,
     Manager::kLayerStructure, {0, 1, 1, kAlpha}},
};
// clang-format on

void DrawGridLine(VexPointInt2 from, VexPointInt2 to) {
  DebugDraw::Line(VexTileMap::GetPointOfIndex(from.x, from.y) + kLineLift,
                  VexTileMap::GetPointOfIndex(to.x, to.y) + kLineLift, kLineColor);
}

void DrawGrid() {
  constexpr int kColumns = VexTileMap::kTileColumnCount;
  constexpr int kRows = VexTileMap::kTileRowCount;
  for (int x = 0; x <= kColumns; ++x) DrawGridLine({x, 0}, {x, kRows});
  for (int y = 0; y <= kRows; ++y) DrawGridLine({0, y}, {kColumns, y});
}

void DrawCells(const VexTileMap& map, Color color) {
  for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
    for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
      // Any value above zero draws the same box, so the picture does not tell how high a cell's
      // value is.
      if (map[{x, y}] > 0) DebugDraw::Box(VexTileMap::GetCenterOfTile(x, y), kBoxSize, color);
    }
  }
}

}  // namespace

KV_COMPONENT(VexTileDrawer);

void VexTileDrawer::Describe(Fields& fields) {
  fields.Value("isSceneApeared", isSceneApeared);
  fields.Value("drawLines", drawLines);
  for (const LayerSwitch& layer : kLayerSwitches) fields.Value(layer.field, this->*layer.isOn);
  fields.Reference("brusher", brusher);
  fields.Value("panelCorner", panelCorner);
}

void VexTileDrawer::OnLateFrame() {
  if (!isSceneApeared) return;
  if (drawLines) DrawGrid();
  for (const LayerSwitch& layer : kLayerSwitches) {
    if (!(this->*layer.isOn)) continue;
    const VexTileMap* map = LayerMap(layer.layer);
    // The wall layer stands first in the table, so a brush's own grid is already drawn when the
    // lack of a battle ends the loop.
    if (!map) return;
    DrawCells(*map, layer.color);
  }
}

const VexTileMap* VexTileDrawer::LayerMap(int layer) const {
  // Answered before the battle is looked for, so that walls can be shown in a scene that has none.
  if (brusher && layer == Manager::kLayerTerrainWall) return &brusher->loadedTileMap;
  if (!GamePlayScene::Singleton() || !Manager::Singleton()) return nullptr;
  return Manager::Singleton()->GetTileMapByLayer(layer);
}

void VexTileDrawer::OnGui() {
  // Rounded to whole pixels: a share of 0.25 on a screen 801 wide gives x 200, not 200.25.
  Vec2 corner = glm::round(panelCorner * Screen::Size());
  const auto addSwitch = [&corner](std::string_view caption, bool& value) {
    Gui::Toggle({corner.x, corner.y, 0, 0}, caption, value);
    corner.y += kSwitchPitch;
  };
  addSwitch("Show tiles", isSceneApeared);
  // The first switch stays on the panel even when it is off, as it is the way to bring the others
  // back.
  if (!isSceneApeared) return;
  addSwitch("Grid", drawLines);
  for (const LayerSwitch& layer : kLayerSwitches) addSwitch(layer.caption, this->*layer.isOn);
}

}  // namespace kv

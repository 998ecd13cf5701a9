// Draws the tile grid and the set cells of the battle's five layers, with a panel of switches.
#pragma once

#include "battle/map/vex_tile_map.h"
#include "engine/debug_gui/gui.h"

namespace kv {

class VexTileBrusher;

class VexTileDrawer final : public GuiPanel {
 public:
  // The drawer made last; null once it is gone.
  static VexTileDrawer* Singleton() { return singleton; }

  bool drawLines = false;
  bool drawBlocks = false;
  bool drawUnitBlocks = false;
  bool drawReservedBlocks = false;
  bool drawTempBlocks = false;
  bool drawStructureBlocks = false;
  bool isSceneApeared = false;  // Nothing is drawn without it.

  void OnGui() override;
  void Describe(Fields& fields) override;

 private:
  static inline Handle<VexTileDrawer> singleton;

  void OnCreated() override { singleton = this; }
  void OnLateFrame() override;

  // Null when the scene has no such layer.
  const VexTileMap* LayerMap(int layer) const;

  Handle<VexTileBrusher> brusher;  // When set, its grid is the wall layer.
  Vec2 panelCorner{0};             // As shares of the screen, from its top left.
};

}  // namespace kv

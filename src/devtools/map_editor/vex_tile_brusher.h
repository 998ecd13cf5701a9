// Paints walls onto a tile grid wherever its cube stands, and loads and saves the map file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/map/vex_tile_map.h"
#include "engine/debug_gui/gui.h"

namespace kv {

class MeshRenderer;

class VexTileBrusher final : public GuiPanel {
 public:
  using LOSPlate = VexTileMap::LOSPlate;

  // The largest radius of a plate, and the number of brush sizes.
  static constexpr int kTotalLOSPlateCount = 10;

  int code = 0;          // Written into the file as REFCode.
  std::string fileName;  // With neither folder nor extension.
  int tileRowCount = VexTileMap::kTileRowCount;
  int tileColumnCount = VexTileMap::kTileColumnCount;
  bool tileWritingActive = false;  // Paints when set, and erases when not.
  bool tileActive = false;
  VexTileMap loadedTileMap;
  Handle<GameObject> cube;
  int currentBrushSize = 1;  // A radius in tiles.

  // Both work on the map's source, in the folder of the file that battles read.
  void LoadTileMap();
  void SaveTileMap();
  // Makes a wall of every tile under a wall collider. It removes none.
  void AutoDrawBlockingTile();

  void SetScale(float scale);
  // The disc of that radius.
  const LOSPlate& GetLOSPlate(int size) const { return losPlates[size]; }

  void OnGui() override;
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void CreateLOSPlate() { losPlates = VexTileMap::CreateLOSPlate(kTotalLOSPlateCount); }
  void UpdateBrushColor();
  void Paint(Vec3 position);
  std::optional<std::filesystem::path> MapFile() const;
  void ReportFailure(std::string text);

  Handle<MeshRenderer> cubeRenderer;
  std::vector<LOSPlate> losPlates;
  // How the last load or save went.
  std::string outcome;
  Color outcomeColor = kWhite;
};

}  // namespace kv

/*
 * Edits a tile grid in memory and exchanges it with an XML file on request. While the brush is
 * active, each frame sets or clears the disc of tiles around the cube; the buttons change the mode
 * and the size, or work on the whole grid. Painted tiles reach the disk only through SaveTileMap.
 * Loading and saving both leave their result in the outcome text, which OnGui draws.
 */
#include "devtools/map_editor/vex_tile_brusher.h"

#include "battle/map/tile_map_file.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_util.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

constexpr std::string_view kMapExtensions[] = {".xml"};
constexpr float kProbeHeight = 50;
// A hit at this height or below is taken for ground and makes no wall.
constexpr float kLowestWall = 0.05f;

constexpr Color kIdleColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kPaintColor{0, 1, 0, 1};
constexpr Color kFailureColor{1, 0.4f, 0.4f, 1};

bool PanelButton(float x, float y, std::string_view caption) {
  return Gui::Button({x, y, 100, 50}, caption);
}

void Flip(bool& value, std::string_view name) {
  value = !value;
  Log::Info("{} : {}", name, value ? "On" : "Off");
}

// A slash of either kind could lead out of the map's folder once the name is joined to the path.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

KV_COMPONENT(VexTileBrusher);

void VexTileBrusher::Describe(Fields& fields) {
  fields.Value("code", code);
  fields.Value("fileName", fileName);
  fields.Value("tileRowCount", tileRowCount);
  fields.Value("tileColumnCount", tileColumnCount);
  fields.Reference("cube", cube);
}

void VexTileBrusher::OnFirstFrame() {
  // Paint looks its disc up among these, so they must exist before the first tile is painted.
  CreateLOSPlate();
  SetScale(VexTileMap::kSingleTileSize);
  if (cube) cubeRenderer = cube->GetComponent<MeshRenderer>();
}

void VexTileBrusher::SetScale(float scale) {
  // Only the footprint follows the brush size. The height stays at one tile.
  if (cube) cube->GetTransform().SetLocalScale({scale, VexTileMap::kSingleTileSize, scale});
}

void VexTileBrusher::OnFrame() {
  if (!cube) return;
  UpdateBrushColor();
  if (tileActive) Paint(cube->GetTransform().Position());
}

void VexTileBrusher::UpdateBrushColor() {
  if (!cubeRenderer) return;
  const Color activeColor = tileWritingActive ? kPaintColor : kWhite;
  // Grey while idle, green while painting and white while erasing.
  cubeRenderer->OwnMaterial().SetColor("_TintColor", tileActive ? activeColor : kIdleColor);
}

void VexTileBrusher::Paint(Vec3 position) {
  const VexPointInt2 center = VexTileMap::GetTileIndexByRealPos(position);
  if (center == VexPointInt2::kInvalid && BuildOptionDefine::useDebugLog) {
    Log::Error("현재 큐브의 타일 인덱스가 유효하지 않음! : {}, {}, {}", position.x, position.y,
               position.z);
  }
  VexTileMap::ForEachTileOfPlate(GetLOSPlate(currentBrushSize), center, [this](VexPointInt2 tile) {
    // Both modes write a fixed value, so a cube that rests on the same tiles for many frames
    // changes nothing more.
    loadedTileMap[tile] = tileWritingActive ? VexTileMap::kOccupied : VexTileMap::kUnoccupied;
  });
}

void VexTileBrusher::OnGui() {
  if (PanelButton(10, 70, "TileWriteOn")) Flip(tileWritingActive, "TileWrite");
  if (PanelButton(10, 130, "TileActive")) Flip(tileActive, "TileActive");
  if (PanelButton(10, 310, fmt::format("ChangSize{}", currentBrushSize))) {
    // Runs up to 9 and then back to 0. The cube is one tile wider than the size number: size 9
    // makes it 10 tiles wide, and size 0 makes it 1.
    currentBrushSize = (currentBrushSize + 1) % kTotalLOSPlateCount;
    SetScale(static_cast<float>(currentBrushSize + 1) * VexTileMap::kSingleTileSize);
  }
  Gui::Label({120, 84, 100, 30}, tileWritingActive ? "paints" : "erases");
  Gui::Label({120, 144, 100, 30}, tileActive ? "on" : "off");

  const Vec2 screen = Screen::Size();
  const float right = screen.x - 110;
  if (PanelButton(right, screen.y - 70, "LoadTile")) LoadTileMap();
  if (PanelButton(right, screen.y / 2 - 25, "AutoDraw")) {
    AutoDrawBlockingTile();
    Log::Info("Auto Draw!");
  }
  if (PanelButton(right, 70, "SaveTile")) SaveTileMap();
  Gui::Label({screen.x - 260, 130, 250, 150}, outcome, outcomeColor);
}

// The battle's resource is a link to the source. Following it keeps the link whole on saving.
std::optional<std::filesystem::path> VexTileBrusher::MapFile() const {
  const auto resource = Resources::Locate(VexTileMapManager::kTileMapPath, kMapExtensions);
  if (!resource || !IsPlainName(fileName)) return std::nullopt;
  std::error_code error;
  // With an error code given, a path that cannot be resolved is reported here and does not throw.
  const std::filesystem::path source = std::filesystem::canonical(*resource, error);
  if (error) return std::nullopt;
  // Only the folder of the resolved file is used. The name comes from fileName, so a map can be
  // saved under a new name beside it.
  return source.parent_path() / (fileName + ".xml");
}

void VexTileBrusher::LoadTileMap() {
  const auto file = MapFile();
  // A path that cannot be found and a file that cannot be read both end as an empty optional, and
  // so share one message.
  const std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
  if (!text) return ReportFailure("Can't Open XML File Data/" + fileName);
  // A value returned by Read is a description of the problem; no value means success.
  if (const auto problem = TileMapFile::Read(*text, loadedTileMap)) {
    return ReportFailure(
        fmt::format("Can't Open XML Binary Stream : Data/{} ({})", fileName, *problem));
  }
  outcome = "Loaded " + file->filename().string();
  outcomeColor = kWhite;
}

void VexTileBrusher::SaveTileMap() {
  // Tests the far corner, as tiles count from 0: a map of 3 x 2 ends at tile {2, 1}. This comes
  // before any file is touched, so a bad size leaves the saved map as it was.
  if (tileColumnCount < 1 || tileRowCount < 1 ||
      !VexTileMap::Contains({tileColumnCount - 1, tileRowCount - 1})) {
    return ReportFailure(fmt::format("Not saved: a map has from 1 x 1 to {} x {} tiles",
                                     VexTileMap::kTileColumnCount, VexTileMap::kTileRowCount));
  }
  const auto file = MapFile();
  if (!file) return ReportFailure(fmt::format("Not saved: \"{}\" names no map file", fileName));
  if (!WriteFile(*file, TileMapFile::Write(loadedTileMap, code, tileColumnCount, tileRowCount))) {
    return ReportFailure("Not saved: cannot write " + file->string());
  }
  if (BuildOptionDefine::useDebugLog) Log::Info("{}에 저장하였습니다.", file->string());
  outcome = "Saved " + file->filename().string();
  outcomeColor = kWhite;
}

void VexTileBrusher::ReportFailure(std::string text) {
  // Logged before the move, which leaves the text with unspecified content.
  Log::Error("{}", text);
  outcome = std::move(text);
  outcomeColor = kFailureColor;
}

void VexTileBrusher::AutoDrawBlockingTile() {
  // Gathered once for the whole walk. It takes in all layers, so a hit may be on something other
  // than a wall, and such a tile is skipped below.
  const ColliderGrid colliders(LayerMask::Everything());
  const int wallLayer = Layers::Index("WallCollision");
  for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
    for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
      const Vec3 origin = VexTileMap::GetCenterOfTile(x, y) + kUp * kProbeHeight;
      const std::optional<RaycastHit> hit = colliders.ProbeDown(origin, 0, kProbeHeight);
      if (!hit || hit->layer != wallLayer || hit->point.y <= kLowestWall) continue;
      // Tiles that already count as blocked keep their value and are not raised again.
      if (!VexTileUtil::IsTileBlockedAtIndex(loadedTileMap, {x, y})) ++loadedTileMap[{x, y}];
    }
  }
}

}  // namespace kv

#include "assets/arena/arena_layout.h"

#include <gmock/gmock.h>

#include "assets/builder.h"
#include "battle/map/tile_map_file.h"
#include "support/temp_folder.h"

namespace kv::art {
namespace {

using testing::HasSubstr;

// The shipped sources, with walls painted where a case says.
class ArenaLayoutTest : public testing::Test {
 protected:
  ArenaLayoutTest() {
    TileMapFile::Read(ReadSource(kWalls), walls);
    folder.Write("layout.json", ReadSource("assets/art/arena/layout.json"));
  }

  std::unique_ptr<ArenaLayout> Read() const {
    folder.Write("TileMap.xml", TileMapFile::Write(walls, 1));
    return ArenaLayout::Read({folder.Path() / "layout.json", folder.Path() / "TileMap.xml"});
  }

  const std::filesystem::path kWalls = "assets/data/TileMap.xml";
  TempFolder folder;
  VexTileMap walls;
};

TEST_F(ArenaLayoutTest, AWallOverAPlaceStopsTheBuildAndNamesThePlace) {
  ASSERT_NO_THROW(Read());
  const struct {
    VexPointInt2 wall;
    const char* named;
  } cases[] = {
      // Blue's second tower, at (-9.375, -6.375); Red's is the same turned round.
      {{37, 58}, "Blue's tower 1 at (-9.375, -6.375) stands on a wall"},
      {{62, 41}, "Red's tower 1"},
      // Halfway along the first leg of Blue's middle lane.
      {{31, 68}, "Blue's lane 1 waypoint 0 at (-17.625, -17.625) meets a wall"},
      {{49, 59}, "Practice place 0"},
      {{42, 42}, "The middle of bush 4"},
  };
  for (const auto& [wall, named] : cases) {
    walls[wall] = 1;
    try {
      Read();
      ADD_FAILURE() << named;
    } catch (const SourceError& error) {
      EXPECT_THAT(error.what(), HasSubstr(named));
      EXPECT_THAT(error.what(), HasSubstr("layout.json"));
    }
    walls[wall] = 0;
  }
}

}  // namespace
}  // namespace kv::art

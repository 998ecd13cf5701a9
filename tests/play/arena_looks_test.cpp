// The arena's scenery and its fog, drawn through the battle camera.
#include <gtest/gtest.h>

#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/world/fog/fog_system.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/compositor.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "wiring/game.h"

namespace kv {
namespace {

// The most triangles that one view of the scenery may draw, checked afresh for each screenshot.
constexpr int kMostTriangles = 11'000;
// How far the camera's stops reach from the map's centre along x and z.
constexpr float kMapEdge = 37.5f;

// The arena, drawn off screen at the given size.
std::unique_ptr<Game> StartDrawnArena(int width, int height) {
  GameOptions options;
  options.engine.headless = false;
  options.engine.offscreen = options.engine.drawOnDemand = true;
  options.engine.width = width;
  options.engine.height = height;
  std::unique_ptr<Game> game = Game::Start(options);
  // A failed start gives a null game, which the callers catch with ASSERT_TRUE before they use it.
  if (game) game->OpenScene("Arena");
  return game;
}

TEST(ArenaLooksTest, SceneryFillsEveryViewWithinItsBudget) {
  const std::unique_ptr<Game> game = StartDrawnArena(320, 180);
  ASSERT_TRUE(game);
  for (int frame = 0; frame < 2; ++frame) game->Step(0.02f);

  GameObject* scenery = Scene::Find("SceneRoot/MapRoot/Plane");
  ASSERT_TRUE(scenery);
  for (Renderer* renderer : Renderer::All()) {
    // Only the direct children of the scenery stay drawn, so both the gaps and the triangle counts
    // below are the scenery's own.
    renderer->SetConcealed(renderer->Object().Parent() != scenery);
  }
  if (GameObject* hud = Scene::FindAnywhere("Canvas")) hud->SetActive(false);
  // Magenta marks each pixel that nothing covers. The HUD is hidden first, since it could cover
  // such a gap.
  Camera::Main()->backgroundColor = {1, 0, 1, 1};
  const auto isBackground = [](Color32 pixel) { return pixel.r > 240 && pixel.g < 16; };

  // Steps of 12.5 from -37.5 to 37.5 make seven stops each way, so 49 views, with the border and
  // the corners among them.
  for (float z = -kMapEdge; z <= kMapEdge; z += kMapEdge / 3) {
    for (float x = -kMapEdge; x <= kMapEdge; x += kMapEdge / 3) {
      SCOPED_TRACE(fmt::format("at {}, {}", x, z));
      VexCameraManager::SetCameraToPosition({x, 0, z});
      const Picture view = Compositor::Screenshot();
      // An empty picture would hold no background pixel either and pass the next check.
      ASSERT_FALSE(view.pixels.empty());
      EXPECT_EQ(std::ranges::count_if(view.pixels, isBackground), 0);
      // The lower bound keeps a view that draws next to nothing from passing as a cheap one.
      EXPECT_GT(Graphics::Counts().triangles, 500);
      EXPECT_LT(Graphics::Counts().triangles, kMostTriangles);
    }
  }
  EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
}

// The Rec. 709 weights add up to 1, so the result keeps the channels' scale. The grass below,
// about 107, 168, 77, comes to about 148.
float Luminance(Color32 pixel) { return 0.2126f * pixel.r + 0.7152f * pixel.g + 0.0722f * pixel.b; }
// The spread between the strongest and the weakest channel: 0 for any grey, about 91 for the
// grass.
int Chroma(Color32 pixel) {
  return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
}

// Only the fog's veil is drawn, over a plain ground of grass, and each point of a fine lattice on
// the ground is judged by what the shown side sees round it.
TEST(ArenaLooksTest, TheFogDarkensGreysAndCoolsOnlyWhatIsUnseenWithASoftEdge) {
  const std::unique_ptr<Game> game = StartDrawnArena(640, 360);
  ASSERT_TRUE(game);
  Info::Game::Singleton().mode = Info::Game::Mode::MOBA;
  while (!GameWorld::Singleton() || !GameWorld::Singleton()->gameStart) game->Step(0.1f);
  for (int frame = 0; frame < 60; ++frame) game->Step(0.02f);
  const FogSystem* fog = FogSystem::Instance();
  ASSERT_TRUE(fog && fog->Texture0());

  for (Renderer* renderer : Renderer::All()) {
    renderer->SetConcealed(renderer->Object().Name() != "Veil");
  }
  if (GameObject* hud = Scene::FindAnywhere("Canvas")) hud->SetActive(false);
  const Color grass{0.42f, 0.66f, 0.3f, 1};
  const Color32 ground = Color32::From(grass);
  // The same colour as `ground`, so a pixel that the veil leaves alone must match it.
  Camera::Main()->backgroundColor = grass;
  // The base's own sight, with the unseen scenery beyond the border in view.
  const Vec3 look = GameWorld::Singleton()->TeamInfo().heroList[0]->Position();
  VexCameraManager::SetCameraToPosition(look);
  const Picture view = Compositor::Screenshot();
  ASSERT_FALSE(view.pixels.empty());

  // Counts the seen points of a 5 by 5 square, one unit apart, round the point. 25 means well
  // inside sight and 0 well outside; the counts between belong to the soft edge, whose colour is
  // not judged.
  const auto seenAround = [&](Vec3 point) {
    int seen = 0;
    for (int dz = -2; dz <= 2; ++dz)
      for (int dx = -2; dx <= 2; ++dx)
        seen += fog->IsVisible(fog->showForce, point + Vec3(dx, 0, dz)) ? 1 : 0;
    return seen;
  };
  constexpr float kStep = 0.25f;
  // 80 steps of 0.25 reach 20 units to each side, in 161 rows of 161 points.
  constexpr int kReach = 80;  // Steps to each side of the look point.
  std::vector<std::optional<Color32>> lattice;
  int seenPoints = 0, hiddenPoints = 0;
  float darkest = Luminance(ground);
  for (int row = -kReach; row <= kReach; ++row) {
    for (int column = -kReach; column <= kReach; ++column) {
      const Vec3 point = look + Vec3(column, 0, row) * kStep;
      const Vec3 screen = Camera::Main()->WorldToScreenPoint(point);
      // Floor, not a cast, turns -0.3 into -1, so that a point just off the screen is rejected and
      // not taken for pixel 0.
      const glm::ivec2 pixel(glm::floor(Vec2(screen)));
      if (screen.z <= 0 || pixel.x < 0 || pixel.y < 0 || pixel.x >= view.width ||
          pixel.y >= view.height) {
        // An empty entry keeps the place of a point off the screen, as the lattice is later
        // indexed by row and column.
        lattice.emplace_back();
        continue;
      }
      const Color32 shown = view.At(pixel.x, pixel.y);
      lattice.emplace_back(shown);
      const int seen = seenAround(point);
      SCOPED_TRACE(fmt::format("at {}, {}: {} {} {}", point.x, point.z, shown.r, shown.g, shown.b));
      if (seen == 25) {
        ++seenPoints;
        EXPECT_NEAR(shown.r, ground.r, 2);
        EXPECT_NEAR(shown.g, ground.g, 2);
        EXPECT_NEAR(shown.b, ground.b, 2);
      } else if (seen == 0) {
        ++hiddenPoints;
        darkest = std::min(darkest, Luminance(shown));
        EXPECT_LT(Luminance(shown), 0.5f * Luminance(ground));
        EXPECT_LT(Chroma(shown), 0.5f * Chroma(ground));
        // Blue less red is about -30 for the grass, so a hidden point must come out above about
        // -10.
        EXPECT_GT(shown.b - shown.r, ground.b - ground.r + 20);
      }
    }
  }
  // Without enough points of both kinds the checks in the loop would pass by never running.
  EXPECT_GT(seenPoints, 500);
  EXPECT_GT(hiddenPoints, 500);

  // No two neighbours a quarter of a tile apart differ by more than a third of the way from seen
  // to unseen, which a fade over less than a tile would.
  const int side = 2 * kReach + 1;
  const auto at = [&](int row, int column) {
    // Past the last column the index would run on into the next row: row 0, column 161 is the
    // first point of row 1.
    return row < side && column < side ? lattice[row * side + column] : std::nullopt;
  };
  float steepest = 0;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      // Looking only at the next column and the next row compares each pair once.
      for (const std::optional<Color32> next : {at(row, column + 1), at(row + 1, column)}) {
        if (at(row, column) && next) {
          steepest = std::max(steepest, std::abs(Luminance(*at(row, column)) - Luminance(*next)));
        }
      }
    }
  }
  // With the ground at 148 and the darkest point at 50, the largest step allowed would be about
  // 33.
  EXPECT_LT(steepest, (Luminance(ground) - darkest) / 3);
  EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
}

}  // namespace
}  // namespace kv

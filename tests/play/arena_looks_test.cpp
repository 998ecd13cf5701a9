// The arena's scenery, drawn through the battle camera.
#include <gtest/gtest.h>

#include "battle/presentation/camera/vex_camera_manager.h"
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

constexpr int kMostTriangles = 11'000;
constexpr float kMapEdge = 37.5f;

TEST(ArenaLooksTest, SceneryFillsEveryViewWithinItsBudget) {
  GameOptions options;
  options.engine.headless = false;
  options.engine.offscreen = options.engine.drawOnDemand = true;
  options.engine.width = 320;
  options.engine.height = 180;
  const std::unique_ptr<Game> game = Game::Start(options);
  ASSERT_TRUE(game);
  game->OpenScene("Arena");
  for (int frame = 0; frame < 2; ++frame) game->Step(0.02f);

  GameObject* scenery = Scene::Find("SceneRoot/MapRoot/Plane");
  ASSERT_TRUE(scenery);
  for (Renderer* renderer : Renderer::All()) {
    renderer->SetConcealed(renderer->Object().Parent() != scenery);
  }
  if (GameObject* hud = Scene::FindAnywhere("Canvas")) hud->SetActive(false);
  Camera::Main()->backgroundColor = {1, 0, 1, 1};
  const auto isBackground = [](Color32 pixel) { return pixel.r > 240 && pixel.g < 16; };

  for (float z = -kMapEdge; z <= kMapEdge; z += kMapEdge / 3) {
    for (float x = -kMapEdge; x <= kMapEdge; x += kMapEdge / 3) {
      SCOPED_TRACE(fmt::format("at {}, {}", x, z));
      VexCameraManager::SetCameraToPosition({x, 0, z});
      const Picture view = Compositor::Screenshot();
      ASSERT_FALSE(view.pixels.empty());
      EXPECT_EQ(std::ranges::count_if(view.pixels, isBackground), 0);
      EXPECT_GT(Graphics::Counts().triangles, 500);
      EXPECT_LT(Graphics::Counts().triangles, kMostTriangles);
    }
  }
  EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
}

}  // namespace
}  // namespace kv

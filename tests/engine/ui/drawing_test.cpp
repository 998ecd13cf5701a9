/*
 * Renders real pictures off screen and checks single pixels, draw counts and the sprite atlas.
 * Most tests lay their objects over a blue background through DrawnOverBlue, then compare a few
 * pixels with red or blue, placed just inside and just outside the edge that matters. Picture
 * coordinates start at the bottom left, as the canvas's do.
 */
#include <thread>

#include "engine/render/compositor.h"
#include "engine/render/graphics.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/sprite.h"
#include "ui_test.h"

namespace kv {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

class UiDrawingTest : public UiTest {
 protected:
  UiDrawingTest() : UiTest(true) {}

  // The blue image names neither anchor nor size and so fills the canvas; coming first, it lies
  // behind the children. They are pasted in as a comma-separated list of JSON objects.
  Picture DrawnOverBlue(const std::string& children) {
    MakeCanvas(R"({"components": {"Image": {"color": "#0000FF"}}}, )" + children);
    driver.Step();
    return Compositor::Screenshot();
  }
};

TEST_F(UiDrawingTest, FillsAndMasksShowOnlyTheirPart) {
  const Picture picture = DrawnOverBlue(R"(
      {"anchor": "BottomLeft", "size": 100,
       "components": {"Image": {"color": "#FF0000", "fill": "FromLeft", "fillAmount": 0.3}}},
      {"anchor": "BottomLeft", "at": [200, 0], "size": 100,
       "components": {"Image": {"color": "#FF0000", "fill": "Clockwise", "fillAmount": 0.25}}},
      {"anchor": "BottomLeft", "at": [400, 0], "size": 100, "components": {"RectMask": {}},
       "children": [{"size": 300, "components": {"Image": {"color": "#FF0000"}}}]})");

  // A fill of 0.3 over 100 pixels colours x 0 to 29. A clockwise quarter starts at the top, so it
  // covers the upper right of the square at 200, x 250 to 300 and y 50 to 100. The mask cuts its
  // larger child to x 400 to 499 and y 0 to 99.
  for (const glm::ivec2 inside : {glm::ivec2(29, 50), {295, 95}, {499, 99}}) {
    EXPECT_EQ(picture.At(inside.x, inside.y), kRed) << inside.x;
  }
  for (const glm::ivec2 outside :
       {glm::ivec2(30, 50), {295, 45}, {245, 95}, {500, 50}, {450, 100}}) {
    EXPECT_EQ(picture.At(outside.x, outside.y), kBlue) << outside.x;
  }
}

TEST_F(UiDrawingTest, ButtonGreysOutAndSinks) {
  const Color32 gold = DrawnOverBlue(R"({"name": "Ok", "style": "GoldButton"})").At(500, 250);
  EXPECT_GT(gold.r, gold.b + 100);

  // This pixel is near the button's upper edge: covered at rest, and background once the pressed
  // button has sunk.
  EXPECT_NE(Compositor::Screenshot().At(500, 317), kBlue);
  driver.Press("Ok");
  EXPECT_EQ(Compositor::Screenshot().At(500, 317), kBlue);

  // The finger is still down and no step follows, so the screenshot itself has to show the new
  // state.
  Driver::Find<Button>("Ok")->SetInteractable(false);
  const Color32 grey = Compositor::Screenshot().At(500, 250);
  EXPECT_NEAR(grey.r, grey.b, 20);
}

TEST_F(UiDrawingTest, ModelIsDrawnInCanvasOrderAndInsideItsMask) {
  folder.Write("Red.json", R"({"shader": "Unlit/Opaque", "_TintColor": "#FF0000"})");
  const Picture picture = DrawnOverBlue(R"(
      {"size": [100, 400], "components": {"RectMask": {}}, "children": [
        {"scale": [300, 300, 1], "components": {"MeshRenderer": {"mesh": "Cube", "material": "Red"}}}]},
      {"size": 20, "components": {"Image": {"color": "#0000FF"}}})");

  // The cube covers x 350 to 650 and y 100 to 400, and the mask lets through x 450 to 550. The
  // small image comes later in the canvas and hides the cube's middle.
  EXPECT_EQ(picture.At(500, 350), kRed);
  EXPECT_EQ(picture.At(500, 250), kBlue) << "under a later image";
  EXPECT_EQ(picture.At(600, 350), kBlue) << "outside the mask";
}

TEST_F(UiDrawingTest, ManyImagesAndLabelsShareADrawAndRowsOutOfViewCostNothing) {
  DrawnOverBlue(
      R"({"name": "Grid", "style": "ScrollGrid", "with": {"cell": [100, 50], "spacing": 0, "padding": 0},
      "children": [{"name": "Viewport", "children": [{"name": "Content", "children": [
        {"each": 100, "name": "Cell${i}", "style": "GoldButton", "with": {"label": "칸 ${i}", "fontSize": 18}}]}]}]})");
  // Kept as a copy to compare with the frame after 500 more cells, which may add no draw and less
  // than a tenth more triangles.
  const DrawCounts counts = Graphics::Counts();
  EXPECT_LE(counts.draws, 3);

  GameObject& content = *Driver::Find("Content");
  for (int i = 0; i < 500; ++i) Instantiate(*content.Child(0), &content);
  driver.Step();
  EXPECT_EQ(Graphics::Counts().draws, counts.draws);
  EXPECT_LT(Graphics::Counts().triangles, counts.triangles * 1.1);
}

TEST_F(UiDrawingTest, SoftSpriteReadiedAheadIsTheOneThatFillsTheScreen) {
  const std::string svg =
      R"(<svg width="200" height="100" data-max-pixels="64"><rect width="200" height="50" fill="#FF0000"/>)"
      R"(<rect y="50" width="200" height="50" fill="#0000FF"/></svg>)";
  folder.Write("Soft.svg", svg);
  const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>("Soft");
  ASSERT_NE(sprite, nullptr);
  // The key is made from the SVG's text, so it must be the very string written to the file,
  // together with the 64 of its data-max-pixels.
  const Atlas::Key largest{Atlas::SourceOf(svg), 64};
  EXPECT_FALSE(sprite->Prepare()) << "drawn on another thread";
  EXPECT_FALSE(Atlas::Holds(largest));
  while (!sprite->Prepare()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(Atlas::Holds(largest));
  EXPECT_TRUE(sprite->Prepare());

  const Picture picture =
      DrawnOverBlue(R"({"anchor": "Fill", "components": {"Image": {"sprite": "Soft"}}})");
  // SVG counts y downwards and the picture upwards, so the first rectangle, red, is the upper half
  // here.
  EXPECT_EQ(picture.At(500, 400), kRed);
  EXPECT_EQ(picture.At(500, 100), kBlue);
}

}  // namespace
}  // namespace kv

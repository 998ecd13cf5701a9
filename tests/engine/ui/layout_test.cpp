/*
 * Checks where rectangles and lines of text end up. Layouts are built from inline JSON and read
 * back as whole pixels through ScreenRect, while line breaking is tested on TextLayout directly,
 * without a canvas. Anchored rectangles are read at once, but layout groups get a driver step
 * first, since they place their children during a frame.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"
#include "ui_test.h"

namespace kv {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorPresetsPlaceRectangles) {
  // Margins run left, top, right, bottom: 10, 20, 30, 40 leave 1000 - 40 by 500 - 60, starting at
  // (10, 40), and the size of 7 is ignored because the anchors stretch both axes. A single number
  // stands for both axes.
  const std::pair<const char*, Rect> cases[] = {
      {R"("size": [200, 100])", {400, 200, 200, 100}},
      {R"("anchor": "TopRight", "at": [-10, -20], "size": 50)", {940, 430, 50, 50}},
      {R"("anchor": "Fill", "margin": [10, 20, 30, 40], "size": 7)", {10, 40, 960, 440}},
      {R"("anchor": "BottomEdge", "at": [0, 5], "size": [0, 60], "margin": 10)", {10, 5, 980, 60}},
      {R"("anchorMin": [0.5, 0], "anchorMax": 1, "pivot": 0)", {500, 0, 500, 500}},
      {R"("components": {"Image": {}})", {0, 0, 1000, 500}},
  };
  for (const auto& [keys, expected] : cases) {
    GameObject* canvas =
        MakeCanvas(fmt::format(R"({{"name": "Plain", "children": [{{"name": "It", {}}}]}})", keys));
    EXPECT_EQ(ScreenRect("It"), expected) << keys;
    // Every case names its object "It", so the canvas goes before the next one is looked up.
    canvas->Destroy();
  }
}

TEST_F(UiLayoutTest, ScaledCanvasHasItsSizeAtOnceAndFollowsTheScreen) {
  GameObject* canvas = Make(R"({"style": "LobbyCanvas", "active": false,
      "children": [{"name": "Corner", "anchor": "TopRight", "size": 144}]})");
  // The size must be right even while the canvas is inactive. 1000 x 500 pixels become 2880 x 1440
  // units, so 144 units are 50 pixels. After the resize a unit is a quarter of a pixel and the
  // same corner measures 36.
  EXPECT_FLOAT_EQ(RectTransform::Of(*canvas).Width(), 2880);
  canvas->SetActive(true);
  EXPECT_EQ(ScreenRect("Corner"), (Rect{950, 450, 50, 50}));

  Screen::Resize(640, 480);
  driver.Step();
  EXPECT_EQ(RectTransform::Of(*canvas).Size(), Vec2(2560, 1920));
  EXPECT_EQ(ScreenRect("Corner"), (Rect{604, 444, 36, 36}));

  // Matching the height takes effect at once, with no step in between.
  canvas->GetComponent<CanvasScaler>()->SetMatch(1);
  EXPECT_FLOAT_EQ(RectTransform::Of(*canvas).Height(), 1440);
}

TEST_F(UiLayoutTest, CameraCanvasKeepsWorldAndAnchoredPositionsConsistent) {
  const auto* camera = Make(R"({"name": "Eye", "position": [30, 7, 0], "rotation": [0, 40, 0],
      "components": {"Camera": {"orthographic": true}}})")
                           ->GetComponent<Camera>();
  Make(R"({"style": "BattleCanvas", "components": {"Canvas": {"worldCamera": "/Eye"}},
      "children": [{"name": "Mark", "anchor": "BottomLeft", "scale": [1, 1, 0], "style": "Surface"}]})");
  RectTransform& mark = *Driver::Find<RectTransform>("Mark");

  // The camera is moved and turned, so world and canvas axes differ. The point is a quarter of the
  // way across and up the screen, which is (540, 270) in this canvas's units.
  mark.GetTransform().SetPosition(camera->ScreenToWorldPoint({250, 125, 100}));

  EXPECT_LT(Distance(mark.AnchoredPosition(), Vec2(540, 270)), 0.1f);
  // The mark's pivot is its lower left corner, so a touch 10 pixels right of the point hits and
  // one 10 pixels left misses. Its z scale of 0 must not spoil the hit test.
  EXPECT_EQ(EventSystem::ObjectAt({260, 135}), &mark.Object());
  EXPECT_EQ(EventSystem::ObjectAt({240, 135}), nullptr);
}

TEST_F(UiLayoutTest, GridOverlapsSkipsHiddenCellsAndSizesItself) {
  MakeCanvas(
      R"({"name": "Grid", "anchor": "BottomLeft", "children": [{"each": 4, "name": "Cell${i}"}],
      "components": {"GridLayoutGroup": {"cellSize": [60, 40], "spacing": [-10, 0], "rows": 1, "fit": "Both"}}})");
  Driver::Find("Cell1")->SetActive(false);
  Driver::Find<GridLayoutGroup>("Grid")->SetPadding({.left = 20, .right = 5});
  driver.Step();

  // Three cells remain: 20 + 3 * 60 - 2 * 10 + 5 = 185 wide. Cell2 moves up into second place, at
  // 20 + 60 - 10 = 70.
  EXPECT_EQ(ScreenRect("Grid"), (Rect{0, 0, 185, 40}));
  EXPECT_EQ(ScreenRect("Cell2"), (Rect{70, 0, 60, 40}));
}

TEST_F(UiLayoutTest, ColumnGrowsAroundWrappedTextsInOneFrame) {
  MakeCanvas(R"({"name": "Column", "anchor": "TopLeft", "size": [100, 0],
      "components": {"ColumnLayout": {"stretch": true, "spacing": 10, "fit": "Height"}},
      "children": [{"each": 2, "name": "Page${i}", "size": 900, "components":
        {"Text": {"text": "一二三四五六七", "fontSize": 30, "lineSpacing": 1, "fit": "Height"}}}]})");
  driver.Step();

  // Seven characters of 30 in a width of 100 go three to a line, giving three lines and a height
  // of 90. With the gap the column is 90 + 10 + 90 = 190 high and hangs from y = 500. Text heights
  // depend on the stretched width, yet all must settle in one step.
  EXPECT_EQ(ScreenRect("Page1"), (Rect{0, 310, 100, 90}));
  EXPECT_EQ(ScreenRect("Column").height, 190);
  EXPECT_THAT(Driver::TextFaults(), testing::IsEmpty());
}

TEST_F(UiLayoutTest, LinesBreakByTheRulesOfEachScript) {
  struct Case {
    const char* text;
    float ems;
    std::vector<std::string> lines;
  };
  // Korean breaks at spaces and inside a word only when the word has none to offer. A full stop or
  // closing bracket may not begin a line, so the character before it moves down too; an opening
  // bracket may not end one. A colour tag with an unknown value stays as text, and a cut UTF-8
  // sequence becomes one replacement character.
  const Case cases[] = {
      {"one two three", 4, {"one two", "three"}},
      {"a\r\n\nb", 9, {"a", "", "b"}},
      {"전투를 시작합니다", 6, {"전투를", "시작합니다"}},
      {"戦いだ。行くぞ", 3.1f, {"戦い", "だ。行", "くぞ"}},
      {"开始「战斗」", 3.1f, {"开始", "「战", "斗」"}},
      {"가나다라마", 3, {"가나다", "라마"}},
      {"<color=#FF0000>red</color> <color=no>", 99, {"red <color=no>"}},
      {"cut \xE2\x82", 99, {"cut \uFFFD"}},
  };
  for (const Case& c : cases) {
    TextLayout layout;
    layout.SetText(c.text, Font::Get(false), true);
    layout.BreakLines(c.ems);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
      std::u32string characters;
      // A line is a half-open range of indexes into Characters(), which holds code points, so they
      // are encoded again to compare.
      for (int i = line.begin; i < line.end; ++i) characters += layout.Characters()[i].code;
      lines.push_back(EncodeUtf8(characters));
    }
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(UiLayoutTest, BestFitShrinksThenReportsOverflowAndMissingGlyphs) {
  MakeCanvas(R"({"name": "Label", "size": [200, 50], "style": "Label", "with": {"fontSize": 50}})");
  Text& text = *Driver::Find<Text>("Label");

  text.SetText("×ⅠⅤ");
  EXPECT_EQ(text.ShownFontSize(), 50);
  EXPECT_EQ(text.MissingGlyphs(), "");

  text.SetText("一二三四五");
  // Five full-width characters share 200 pixels, so 50 shrinks to 40.
  EXPECT_EQ(text.ShownFontSize(), 40);
  EXPECT_FALSE(text.Overflows());

  text.SetText("一二三四五六七八九十 ก");
  EXPECT_TRUE(text.Overflows());
  EXPECT_EQ(text.MissingGlyphs(), "ก");
  // One fault for the overflow and one for the missing glyph.
  EXPECT_EQ(Driver::TextFaults().size(), 2);
}

TEST_F(UiLayoutTest, CutSpriteIsOneErrorThatNamesItsFile) {
  folder.Write("Cut.svg", R"(<svg width="10" height="10"><rect )");
  EXPECT_EQ(Resources::Load<Sprite>("Cut"), nullptr);
  EXPECT_THAT(Log::LastError(), testing::HasSubstr("Cut.svg"));
  // Tells TearDown to accept this one error; a second would still fail the test.
  expectedErrors = 1;
}

}  // namespace
}  // namespace kv

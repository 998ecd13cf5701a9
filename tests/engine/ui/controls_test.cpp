/*
 * Drives buttons, sticks, lists, toggles, sliders, text fields and the developer GUI as a player
 * would, through the driver's fingers, keys and wheel. Each test builds a canvas from inline JSON,
 * acts on objects by path, and then checks the controls' state, the shared click counter or what a
 * Probe noted. Positions are pixels of a 1000 x 500 screen with y pointing up, so an object
 * centred by default has its middle at (500, 250).
 */
#include <gtest/gtest-spi.h>

#include "engine/debug_gui/gui.h"
#include "ui_test.h"

namespace kv {
namespace {

using testing::ElementsAre;

// Writes down what its object's fingers do.
class Probe final : public Component, public PointerHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { seen += "down "; }
  void OnPointerUp(const PointerEvent&) override { seen += "up "; }
  // Measured from where the finger went down, not from the previous event, so reach is the whole
  // drag so far.
  void OnDrag(const PointerEvent& event) override { reach = event.position - event.pressPosition; }

  std::string seen;
  Vec2 reach{0};
};

class UiControlsTest : public UiTest {
 protected:
  // Every button counted this way adds to the same counter, so a test that watches several sees
  // only their sum.
  void CountClicks(std::string_view path) {
    Driver::Find<Button>(path)->onClick.Add([this] { ++clicks; });
  }

  Probe& MakeStickAndButton() {
    MakeCanvas(R"({"name": "Stick", "style": "Stick", "anchor": "BottomLeft", "size": 200},
        {"name": "Fire", "style": "SkillButton", "anchor": "BottomRight", "with": {"keys": ["Space"]}})");
    CountClicks("Fire");
    return *Driver::Find("Stick")->AddComponent<Probe>();
  }

  // Ten rows of 100 in a view of 300 leave 700 pixels to scroll. The list covers x 350 to 650 and
  // y 100 to 400, with Row0 to Row2 in view at first. The step lets the layout place the rows
  // before a test touches them.
  ScrollRect& MakeList() {
    MakeCanvas(
        R"({"name": "List", "style": "ScrollList", "size": 300, "with": {"spacing": 0, "padding": 0},
        "children": [{"name": "Viewport", "children": [{"name": "Content", "children": [
          {"each": 10, "name": "Row${i}", "style": ["Row", "Tappable"], "size": 100}]}]}]})");
    driver.Step();
    return *Driver::Find<ScrollRect>("List");
  }

  int clicks = 0;
};

TEST_F(UiControlsTest, ClickNeedsDownAndUpOnOneWorkingButton) {
  MakeCanvas(R"({"name": "Ok", "style": "GoldButton"})");
  CountClicks("Ok");
  driver.Tap("Ok");
  EXPECT_EQ(clicks, 1);

  // First a press on the button that ends 400 pixels away, then a press in the corner that ends on
  // the button at (500, 250). Neither may click, which the count at the end of the test confirms.
  driver.Drag("Ok", {400, 0});
  driver.PressAt({10, 10});
  driver.MoveBy({490, 240});
  driver.Release();

  driver.Press("Ok");
  // Losing focus has to let go of the button and the pointer by itself, since no release follows.
  Input::Post({.kind = InputEvent::Kind::FocusLost});
  driver.Step();
  EXPECT_FALSE(Driver::Find<Button>("Ok")->IsPressed());
  EXPECT_FALSE(Input::PointerHeld());

  Driver::Find<Button>("Ok")->SetInteractable(false);
  driver.Tap("Ok");
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, HighestThenLatestCanvasTakesTheTouchEvenWhenUnseen) {
  // Alpha is zero: an image that cannot be seen still takes touches.
  const char* cover = R"({"name": "Cover", "style": "Surface", "with": {"color": "#00000000"}})";
  GameObject* high = MakeCanvas(cover, 5);
  GameObject* first = MakeCanvas(cover);
  GameObject* second = MakeCanvas(cover);
  EXPECT_TRUE(EventSystem::Reaches({1, 1}, *high));

  high->SetActive(false);
  EXPECT_TRUE(EventSystem::Reaches({1, 1}, *second));

  // Switching a canvas off and on makes it the latest of its order, so it now lies above the
  // second one.
  first->SetActive(false);
  first->SetActive(true);
  EXPECT_TRUE(EventSystem::Reaches({1, 1}, *first));
}

TEST_F(UiControlsTest, DriverRefusesWhatAPlayerCouldNotTap) {
  MakeCanvas(R"({"name": "Under", "style": "GoldButton"}, {"name": "Dim", "style": "Dim"},
      {"name": "Hidden", "style": "GoldButton", "active": false})");
  CountClicks("Under");
  // The macro swallows the failure the driver reports and fails the test itself unless exactly one
  // arrives with this text. "Dim/Under" finds nothing because the two are siblings, not parent and
  // child.
  EXPECT_NONFATAL_FAILURE(driver.Tap("Under"), "is covered by");
  EXPECT_NONFATAL_FAILURE(driver.Tap("Hidden"), "is hidden");
  EXPECT_NONFATAL_FAILURE(driver.Tap("Dim/Under"), "no object");
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiControlsTest, EachFingerStaysWithWhatItPressed) {
  Probe& stick = MakeStickAndButton();
  driver.Press("Stick", 1);
  driver.MoveBy({3, 0}, 1);
  EXPECT_EQ(stick.reach, Vec2(0)) << "still inside the drag threshold";

  driver.MoveBy({600, 0}, 1);
  driver.Tap("Fire");
  // Once past the threshold, the first 3 pixels count too: 3 + 600. The tap on Fire by another
  // finger in between left no mark on the stick.
  EXPECT_EQ(stick.reach, Vec2(603, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stick.seen, "down ");

  // Hiding an object under a held finger must give it one "up" in all, although the finger itself
  // is lifted only afterwards.
  stick.SetActive(false);
  driver.Step();
  driver.Release(1);
  EXPECT_EQ(stick.seen, "down up ");
}

TEST_F(UiControlsTest, KeysAreFurtherFingersThatCannotReachUnderAPopup) {
  Probe& stick = MakeStickAndButton();
  driver.HoldKey(Key::W);
  EXPECT_EQ(stick.reach, Vec2(0, 100));
  driver.HoldKey(Key::Left);
  // Only the direction of the two keys together is compared, up and to the left, not the length of
  // the reach.
  EXPECT_LT(Distance(Normalized(stick.reach), Normalized(Vec2(-1, 1))), 0.01f);
  driver.Key(Key::Space);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Input::PointerHeld());

  driver.ReleaseKey(Key::W);
  driver.ReleaseKey(Key::Left);
  // Sorting order 100 puts the dimming image above the stick and button. Both keys must then do
  // nothing, so the count and the Probe's text stay as they were.
  MakeCanvas(R"({"name": "Dim", "style": "Dim"})", 100);
  driver.Key(Key::Space);
  driver.Key(Key::W);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stick.seen, "down up ");
}

TEST_F(UiControlsTest, ScrollDragCancelsTheClickCoastsAndSpringsBack) {
  ScrollRect& list = MakeList();
  CountClicks("Row1");
  EXPECT_FALSE(Driver::IsTappable("Row3")) << "masked";

  // Position 1 is the top of the list and 0 the bottom. Pulling up 60 of the 700 hidden pixels
  // lowers it by at most about 0.09, and coasting must then add over 0.05, or 35 pixels. The press
  // began on Row1 but became a drag, so it is no click.
  driver.Drag("Row1", {0, 60});
  const float atRelease = list.VerticalNormalizedPosition();
  driver.StepSeconds(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(list.VerticalNormalizedPosition(), atRelease - 0.05f);

  // Far more than the list's length, to pull it past its top. It must come back to exactly 1,
  // while the wheel below stops at exactly 0 without overshooting.
  driver.Drag("List", {0, -2000});
  EXPECT_GT(list.VerticalNormalizedPosition(), 1);
  driver.StepSeconds(2);
  EXPECT_EQ(list.VerticalNormalizedPosition(), 1);

  driver.Wheel({500, 250}, -100);
  EXPECT_EQ(list.VerticalNormalizedPosition(), 0);

  driver.ScrollTo("Row1");
  driver.Tap("Row1");
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, ScrollPositionCountsRowsAddedInTheSameCall) {
  ScrollRect& list = MakeList();
  // No step runs between adding the row and scrolling, so the setter has to measure the content
  // anew. With eleven rows the bottom is 800 pixels down; if it still counted ten, it would stop
  // at 700 and leave "Last" 100 pixels below the view.
  Instantiate(*Driver::Find("Row0"), &list.Content()->Object())->SetName("Last");
  list.SetVerticalNormalizedPosition(0);
  EXPECT_EQ(ScreenRect("Last"), (Rect{350, 100, 300, 100}));
}

TEST_F(UiControlsTest, ToggleGroupKeepsOneOnAndAToggleCanEnableAButton) {
  MakeCanvas(
      R"({"name": "Ok", "style": "GoldButton", "anchor": "Bottom", "components": {"Button": {"interactable": false}}},
      {"name": "Tabs", "anchor": "TopEdge", "components": {"ToggleGroup": {}, "RowLayout": {}}, "children": [
        {"name": "A", "style": "ToggleTab", "with": {"group": "..", "isOn": true}},
        {"name": "B", "style": "ToggleTab", "with": {"group": "..",
          "onChange": {"target": "#Ok", "handler": "SetInteractable"}}}]})");
  driver.Step();
  driver.Tap("B");
  // The second tap must not switch B off, as a group keeps one toggle on. B's onChange hands its
  // new state to SetInteractable, so Ok works while B is on and stops when A takes over.
  driver.Tap("B");
  EXPECT_EQ(Driver::Find<ToggleGroup>("Tabs")->ActiveToggle(), Driver::Find<Toggle>("B"));
  EXPECT_FALSE(Driver::IsShown("A/Highlight"));
  EXPECT_TRUE(Driver::Find<Button>("Ok")->IsInteractable());

  driver.Tap("A");
  EXPECT_FALSE(Driver::Find<Button>("Ok")->IsInteractable());
}

TEST_F(UiControlsTest, SliderFollowsTheFingerWithinItsRange) {
  MakeCanvas(
      R"({"name": "Slider", "style": "Slider", "size": [400, 80], "with": {"min": 1, "max": 21}})");
  // The slider spans x 300 to 700, so 400 is a quarter of the way: 1 + 0.25 * 20 = 6. A drag of
  // 450 from any point on it ends beyond 700, where value and knob must stop.
  driver.TapAt({400, 250});
  EXPECT_FLOAT_EQ(Driver::Find<Slider>("Slider")->Value(), 6);
  driver.Drag("Slider", {450, 0});
  EXPECT_FLOAT_EQ(Driver::Find<Slider>("Slider")->Value(), 21);
  EXPECT_FLOAT_EQ(ScreenRect("Knob").Center().x, 700);
}

TEST_F(UiControlsTest, InputFieldEditsWholeCharactersUpToItsLimit) {
  MakeCanvas(R"({"name": "Name", "style": "InputField", "with": {"limit": 4}})");
  InputField& field = *Driver::Find<InputField>("Name");
  std::vector<std::string> ended;
  field.onEndEdit.Add([&](std::string text) { ended.push_back(text); });

  // Nothing has been tapped yet, so this text must go nowhere.
  driver.Type("ignored");
  driver.Tap("Name");
  driver.Type("가나a다라");
  EXPECT_EQ(Driver::TextOf("Name/Label"), "가나a다");

  // The limit cut off the fifth character, with characters counted and not bytes. Two steps left
  // put the caret after the second one; Backspace removes that, and the new letter takes its
  // place.
  driver.Key(Key::Left);
  driver.Key(Key::Left);
  driver.Key(Key::Backspace);
  driver.Type("é");
  driver.TapAt({5, 5});
  EXPECT_THAT(ended, ElementsAre("가éa다"));
  EXPECT_FALSE(Input::TextEntry());
}

TEST_F(UiControlsTest, DeveloperControlsWorkByTouchAndShieldWhatIsUnderThem) {
  struct Panel final : GuiPanel {
    void OnGui() override {
      // Both buttons carry the same label, and still only the one under the finger may answer.
      if (Gui::Button({0, 0, 100, 50}, "같은 %s##")) pressed += "first ";
      if (Gui::Button({0, 100, 100, 50}, "같은 %s##")) pressed += "second ";
      Gui::Window("Log", area,
                  [&] { Gui::List(100'000, true, [&](int row) { rows.push_back(row); }); });
    }
    std::string pressed;
    Rect area{500, 0, 400, 300};
    std::vector<int> rows;
  };
  MakeCanvas(R"({"name": "Under", "style": "Tappable"})");
  CountClicks("Under");
  Panel& panel = *GameObject::Create("Panel")->AddComponent<Panel>();
  driver.Step(3);

  // The developer GUI measures y from the top: 500 - 375 = 125, which lies in the second button's
  // 100 to 150.
  driver.TapAt({50, 375}, 1);
  EXPECT_TRUE(Gui::HoldsPointer());
  EXPECT_EQ(panel.pressed, "second ");
  EXPECT_EQ(clicks, 0);

  driver.TapAt({300, 100}, 1);
  EXPECT_FALSE(Gui::HoldsPointer());
  EXPECT_EQ(clicks, 1);

  // Earlier frames noted their rows too, so the list is emptied to count those of a single step.
  // Of 100,000 rows only the few in view may be asked for, and the last must be among them.
  panel.rows.clear();
  driver.Step();
  EXPECT_LT(panel.rows.size(), 20);
  EXPECT_EQ(panel.rows.back(), 99'999);
}

}  // namespace
}  // namespace kv

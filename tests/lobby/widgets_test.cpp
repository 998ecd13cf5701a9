/*
 * Checks the small interface components by building them from layouts, as the game does. Each test
 * writes its layout as text into a temporary folder, instantiates it in a fresh engine and reads
 * the outcome through the driver: texts, colours, visibility and positions. What a component does
 * over time shows only after the driver has stepped the engine.
 */
#include <gmock/gmock.h>

#include "battle/presentation/widgets/localize.h"
#include "battle/presentation/widgets/screen_fit.h"
#include "battle/presentation/widgets/tweens.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "foundation/model/my.h"
#include "foundation/text/localization.h"
#include "lobby/popups/co_unit_list.h"
#include "lobby/widgets/mark.h"
#include "lobby/widgets/red_point.h"
#include "lobby/widgets/zun_toggle.h"
#include "support/driver.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::Pair;

class WidgetTest : public testing::Test {
 protected:
  WidgetTest() { Resources::Mount(folder.Path()); }

  // Makes a lobby canvas with these children, and gives the first.
  GameObject& Make(const std::string& children, const std::string& components = "{}") {
    // Every call gets a file name of its own, Layout1, Layout2 and so on, so a test can build
    // several layouts without one taking the place of another. The children are pasted in as they
    // are and may be several, separated by commas; only the first is returned, but all are made.
    const std::string name = "Layout" + std::to_string(++layouts);
    folder.Write(name + ".json", R"({"style": "LobbyCanvas", "components": )" + components +
                                     R"(, "children": [)" + children + "]}");
    return *Instantiate(name)->Child(0);
  }

  TempFolder folder;
  std::unique_ptr<Engine> engine = Engine::Start({});
  Driver driver{*engine};
  int layouts = 0;
};

TEST_F(WidgetTest, LabelsTakeTheirTextFromKeysMoneyOrTheLayout) {
  // The texts and the coins are in place before the labels are made, so the first expectation
  // needs no step.
  Localization::Singleton().Load("Hello=Hi {0}\nBye=Bye");
  Info::My::Singleton().coin = 1234567;
  Localize& label = *Make(R"(
      {"name": "A", "components": {"Text": {}, "Localize": {"keyName": "Hello", "value": "you"}}},
      {"name": "B", "components": {"Text": {}, "MoneyCount": {"moneyType": 2, "text": "."}}},
      {"name": "C", "components": {"Text": {},
        "LocalizeInAppData": {"keyName": "a/b/c", "separated": true, "index": 1}}})")
                         .GetComponent<Localize>();
  // A fills {0} with "you", B groups the coins by thousands, and C splits "a/b/c" at the slashes
  // and takes the part at index 1, "b".
  EXPECT_EQ(Driver::TextOf("A") + Driver::TextOf("B") + Driver::TextOf("C"), "Hi you1,234,567b");

  label.SetParam({"{1}"});
  EXPECT_EQ(Driver::TextOf("A"), "Hi {1}") << "an argument is never a pattern";
  // An empty text hides the whole object instead of leaving a blank label.
  label.Set("");
  EXPECT_FALSE(Driver::IsShown("A"));
}

TEST_F(WidgetTest, AFadeLoopsOrHidesItsObject) {
  // One template makes both objects: "each" repeats it for every record and fills in the name and
  // the switch. The curve falls from 1 to 0 within a second, so after 2.5 seconds Once has long
  // finished while Loop is still running.
  Make(
      R"({"each": [{"name": "Loop", "off": false}, {"name": "Once", "off": true}], "name": "${name}",
           "components": {"Image": {},
             "FadeAnimation": {"ac": {"keys": [[0, 1], [1, 0]]}, "trunOff": "$off"}}})");
  driver.StepSeconds(2.5f);
  EXPECT_FALSE(Driver::IsShown("Once"));
  EXPECT_NEAR(Driver::Find<Image>("Loop")->Alpha(), 0.75f, 0.02f);

  // Stopping takes effect with the next step and restores the full alpha exactly, wherever the
  // fade was.
  Driver::Find<FadeAnimation>("Loop")->SetPlay(false);
  driver.Step();
  EXPECT_EQ(Driver::Find<Image>("Loop")->Alpha(), 1);
}

TEST_F(WidgetTest, LayoutsFollowTheShapeOfTheScreen) {
  // Width, height, then the expected match and scale. The aspects are about 2.17, 1.78 and 1.6:
  // only the widest shrinks the content to 0.7, and only the narrowest turns the match to 0.
  const std::tuple<int, int, float, float> cases[] = {
      {2340, 1080, 1, 0.7f}, {1920, 1080, 1, 1}, {1280, 800, 0, 1}};
  for (const auto& [width, height, match, scale] : cases) {
    Screen::Resize(width, height);
    // The first inset is a tenth of the width, so the anchor expected below is 0.1 for every size.
    // Its y stays 0 in spite of the insets of 30.
    Screen::SetSafeInsets(static_cast<float>(width) / 10, 30, 0, 30);
    GameObject& frame =
        Make(R"({"name": "Safe", "style": "SafeFrame", "components": {"AutoWide": {}}})",
             R"({"DynamicUIResolution": {}})");
    driver.Step();
    EXPECT_EQ(frame.GetComponentInParent<CanvasScaler>()->Match(), match);
    EXPECT_EQ(frame.GetTransform().LocalScale().x, scale);
    EXPECT_EQ(RectTransform::Of(frame).AnchorMin(), Vec2(0.1f, 0));
  }
}

TEST_F(WidgetTest, AToggleReportsItsPlaceAndRecoloursItsLabel) {
  // First is there only to push Tab to place 1, the index that the reports must carry.
  Make(R"({"name": "First"},
          {"name": "Tab", "style": "Label", "size": 200, "components": {"ZunToggle":
            {"extraChangeGraphic": ".", "selectedColor": "#FFFFFF", "deselectedColor": "#000000"}}})");
  std::vector<std::pair<int, bool>> reports;
  // Added before the first step, because the toggle reports its initial state then. That accounts
  // for the first of the three reports; the two taps make the others.
  Driver::Find<ZunToggle>("Tab")->onChangeToggleStat.Add(
      [&](int index, bool isOn) { reports.emplace_back(index, isOn); });
  driver.Step();
  EXPECT_EQ(Driver::Find<Text>("Tab")->GetColor(), kBlack);

  driver.Tap("Tab");
  driver.Tap("Tab");
  EXPECT_THAT(reports, ElementsAre(Pair(1, false), Pair(1, true), Pair(1, false)));
  EXPECT_FALSE(Driver::Find<Outline>("Tab")->IsEnabled());
}

TEST_F(WidgetTest, ARecyclingListKeepsItsViewFilled) {
  COScrollRect& list = *Make(R"({"include": "Prefabs/UI/COUnitList", "name": "List"})")
                            .GetComponentInChildren<COScrollRect>();
  // Reads row numbers off the cards' positions: rows are 176 high and go downwards, so a card at y
  // = -352 is in row 2. The set sorts them, as recycled cards needn't come in the order of their
  // rows.
  const auto rowsShown = [&] {
    driver.StepSeconds(0.1f);
    std::set<int> rows;
    for (const COUnitCard* card : list.Object().GetComponentsInChildren<COUnitCard>()) {
      rows.insert(ToInt(std::round(-card->GetRect().AnchoredPosition().y / 176)));
    }
    return rows;
  };
  // With fewer rows than fill the view, no card may show a row that has no data.
  list.SetItemDataCount(2);
  EXPECT_THAT(rowsShown(), ElementsAre(0, 1));

  list.SetItemDataCount(500);
  // 0 is the bottom of the list and 1 the top. Either way exactly eight rows have cards, however
  // many the list holds.
  list.SetVerticalNormalizedPosition(0);
  EXPECT_THAT(rowsShown(), ElementsAre(492, 493, 494, 495, 496, 497, 498, 499));
  list.SetVerticalNormalizedPosition(1);
  EXPECT_THAT(rowsShown(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(WidgetTest, BadgesAndEmblemsShowWhatTheirBitsSay) {
  Make(R"({"name": "Dot", "components": {"Image": {}, "RedPoint": {"checkType": 8}}},
          {"name": "Emblem", "components": {"Mark": {"mark1": "Back", "mark2": "Pattern",
             "emblemBackArray": ["UI/Circle", "UI/Ring"], "emblemPatternArray": ["UI/Glow"]}},
           "children": [{"name": "Back", "style": "Picture"}, {"name": "Pattern", "style": "Picture"}]})");
  // The bit is set before both calls, yet the dot lights only on the second: a call for another
  // kind of alarm must leave it alone.
  RedPointManager::Singleton().checker = static_cast<uint32_t>(RedPoint::CheckType::newPost);
  RedPointManager::Singleton().ActiveRedPointObect(AlarmCheckType::newItem);
  EXPECT_FALSE(Driver::Find<Image>("Dot")->IsEnabled());
  RedPointManager::Singleton().ActiveRedPointObect(AlarmCheckType::newPost);
  EXPECT_TRUE(Driver::Find<Image>("Dot")->IsEnabled());

  // The shift binds before the or, so the low six bits hold 1 and the next ones 40. Back takes its
  // entry 1, the ring; the pattern array has a single entry, so 40 lies outside it and the image
  // is switched off.
  Driver::Find<UI::Mark>("Emblem")->Init(1 | 40 << 6);
  EXPECT_EQ(Driver::Find<Image>("Back")->GetSprite()->Name(), "Ring");
  EXPECT_FALSE(Driver::Find<Image>("Pattern")->IsEnabled());
}

}  // namespace
}  // namespace kv

/*
 * Checks the order in which the screen stack notifies its screens. Probe screens append every
 * notification to one shared string, and the fixture's Open and Back each perform one action and
 * take that string away, so an expectation covers just its own step. Calls made directly on
 * UIManager leave their notes for the next Back to return. The base escape action writes a word
 * too, which shows when a press found nothing else to act on.
 */
#include <gmock/gmock.h>

#include "battle/presentation/input_manager.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "lobby/stack/ui_blocker.h"
#include "lobby/stack/ui_manager.h"
#include "support/driver.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

// Every notification so far, as "A.Open ".
std::string heard;

// Open and Close pass through to the base, which does the real work, and are noted only once it
// returns. The other notifications are only recorded.
class ProbeScreen : public UIBase {
 public:
  explicit ProbeScreen(Kind kind = Kind::FullScreen) : UIBase(kind) {}

  void Open(const UIParameters& parameters) override {
    UIBase::Open(parameters);
    // The first parameter follows the word directly: "1" gives "A.Open1", and an empty one gives
    // "A.Open".
    Note("Open" + UIParameter<std::string>(parameters, 0));
  }
  void Close() override {
    UIBase::Close();
    Note("Close");
  }
  void Active(const UIParameters& parameters) override {
    Note("Active" + UIParameter<std::string>(parameters, 0));
  }
  void InActive() override { Note("InActive"); }
  void BackUI() override { Note("BackUI"); }
  void FrontUI() override { Note("FrontUI"); }

 private:
  void Note(const std::string& what) { heard += Object().Name() + "." + what + " "; }
};

// Differs from the full screen only in the kind handed to the base, as ProbeBox does; the stack
// has to tell them apart by that.
struct ProbePopup final : ProbeScreen {
  ProbePopup() : ProbeScreen(Kind::Popup) {}
};

struct ProbeBox final : ProbeScreen {
  ProbeBox() : ProbeScreen(Kind::NonStackedPopup) {}
};

// The fixture's layouts refer to these classes by name.
KV_COMPONENT(ProbeScreen);
KV_COMPONENT(ProbePopup);
KV_COMPONENT(ProbeBox);

// Two full screens, two stacked popups and a non-stacked one, under borrowed names.
constexpr ScreenType kA = ScreenType::Option;
constexpr ScreenType kB = ScreenType::UserInfo;
constexpr ScreenType kP = ScreenType::UpgradePopup;
constexpr ScreenType kQ = ScreenType::COUnitList;
constexpr ScreenType kN = ScreenType::NoticePopup;

class ScreenStackTest : public testing::Test {
 protected:
  // Members are initialised before this body, so the engine already runs when the layouts are
  // written and mounted. The shared string is cleared last, to drop anything an earlier test left
  // in it.
  ScreenStackTest() {
    const std::tuple<ScreenType, char, const char*> layouts[] = {{kA, 'A', "ProbeScreen"},
                                                                 {kB, 'B', "ProbeScreen"},
                                                                 {kP, 'P', "ProbePopup"},
                                                                 {kQ, 'Q', "ProbePopup"},
                                                                 {kN, 'N', "ProbeBox"}};
    for (const auto& [type, name, component] : layouts) {
      // Doubled braces stand for single ones in the format. The first layout comes out as {"name":
      // "A", "components": {"ProbeScreen": {}}}.
      folder.Write(
          fmt::format("Prefabs/UI/{}.json", ScreenName(type)),
          fmt::format(R"({{"name": "{}", "components": {{"{}": {{}}}}}})", name, component));
    }
    folder.Write("Scenes/Empty.json", R"({"children": []})");
    Resources::Mount(folder.Path());
    InputManager::SetBaseEscape([] { heard += "base "; });
    heard.clear();
  }

  static std::string Open(ScreenType type, const std::string& parameter = "") {
    UIManager::Open(type, {parameter});
    return std::exchange(heard, "");
  }
  // Goes through a real key press, so the input manager's stack of escape actions is tested along
  // with the screens.
  std::string Back() {
    driver.Key(Key::Escape);
    return std::exchange(heard, "");
  }

  // The order counts: the driver refers to the engine, and both are gone before the folder is
  // removed.
  TempFolder folder;
  std::unique_ptr<Engine> engine = Engine::Start({});
  Driver driver{*engine};
};

TEST_F(ScreenStackTest, TellsEachScreenWhatHappensToIt) {
  EXPECT_EQ(Open(kA, "1"), "A.Open1 ");
  EXPECT_EQ(Open(kP), "A.BackUI P.Open ");
  EXPECT_EQ(Open(kN), "P.BackUI N.Open ");
  // The non-stacked popup gives way to the next screen. P isn't told again, as it went to the back
  // when N opened.
  EXPECT_EQ(Open(kQ), "N.Close Q.Open ");
  EXPECT_EQ(Open(kN), "Q.BackUI N.Open ");
  EXPECT_EQ(UIManager::GetCurrentUI(), UIManager::FindUI(kA));
  EXPECT_EQ(UIManager::GetCurrentUITop(), UIManager::FindUI(kN));

  // A full screen puts everything below it to sleep, even when it is of the same type as one
  // already there.
  EXPECT_EQ(Open(kA, "2"), "A.InActive P.InActive Q.InActive N.Close A.Open2 ");
  EXPECT_FALSE(UIManager::FindUI(kP)->IsActive());
  // The sleepers wake from the bottom up, A with its old parameter "1", and each is sent to the
  // back again by the one above. N was closed, not put to sleep, so it doesn't return.
  EXPECT_EQ(Back(), "A.Close A.Active1 A.BackUI P.Active P.BackUI Q.Active ");
  EXPECT_EQ(Back(), "Q.Close P.FrontUI ");
  EXPECT_EQ(Back(), "P.Close A.FrontUI ");
  EXPECT_EQ(Back(), "A.Close ");
  EXPECT_EQ(Back(), "base ");
}

TEST_F(ScreenStackTest, BackLobbyOnlyCloses) {
  Open(kN);
  EXPECT_EQ(Open(kA), "N.Close A.Open ");
  Open(kP);
  Open(kB);
  UIManager::BackLobby();
  // The string holds the notes of BackLobby and of this press together. The screens close from the
  // top down with no Active or FrontUI between them, and the press then finds only the base
  // action.
  EXPECT_EQ(Back(), "B.Close P.Close A.Close base ");
}

TEST_F(ScreenStackTest, ScreensThatWentWithTheirSceneAreForgotten) {
  Open(kA);
  Open(kP);
  Scene::Load("Empty");
  driver.Step();

  // The press is used up by the action that the lost screen left behind, so not even the base
  // action runs.
  EXPECT_EQ(Back(), "") << "the action's owner is gone";
  UIManager::CloseAllUI();
  EXPECT_TRUE(UIManager::IsZeroStackedUI());
  EXPECT_FALSE(UIManager::GetUI(kA)->IsActive());
  EXPECT_EQ(Open(kA), "A.Open ");
}

TEST_F(ScreenStackTest, AFaultyLayoutOpensNothing) {
  folder.Write("Prefabs/UI/Shop.json", "{}");
  Open(kA);
  // A isn't told of the failed attempt, and the next Back closes it as if nothing had happened.
  EXPECT_EQ(Open(ScreenType::Shop), "");
  EXPECT_EQ(Log::LastError(), "Can not find UIPrefab. check prefab name - Shop");
  EXPECT_EQ(Back(), "A.Close ");
}

TEST_F(ScreenStackTest, ThePrimeStackComesFirstAndALockLosesPresses) {
  Open(kA);
  UIManager::SetPrimeUIMode(true);
  // Opened without the helper, so the A.BackUI it causes is still in the string that the next Back
  // returns.
  UIManager::Open(ScreenType::COExitBox);
  EXPECT_EQ(Time::Scale(), 0);
  // Added after the box opened, yet the press goes to the box: the prime stack is asked first,
  // whatever the order of adding.
  InputManager::AddEscapeAction([] { heard += "later "; });
  EXPECT_EQ(Back(), "A.BackUI A.FrontUI ");
  EXPECT_EQ(Time::Scale(), 1);

  InputManager::AddPrimeEscapeAction(nullptr);
  EXPECT_EQ(Back(), "") << "a null top does not fall through";
  InputManager::RemoveEscapeActionAll();
  InputManager::RemoveEscapeAction();
  // A press during the lock is lost, not kept for later: after unlocking, one press gives one
  // "base", not two.
  InputManager::Lock();
  EXPECT_EQ(Back(), "");
  InputManager::Unlock();
  EXPECT_EQ(Back(), "base ");
}

TEST_F(ScreenStackTest, TheBlockerShowsItselfOnlyInALongWait) {
  Open(kA);
  UIBase& screen = *UIManager::FindUI(kA);
  screen.SetBlock(true);
  // After three seconds the blocker already swallows taps and Escape but shows no indicator.
  // Released at this stage, it is gone at once.
  driver.StepSeconds(3);
  EXPECT_EQ(Back(), "");
  EXPECT_TRUE(Driver::IsTappable("UIBlocker/Back"));
  EXPECT_FALSE(Driver::IsShown("UIBlocker/Indicator"));
  screen.SetBlock(false);
  EXPECT_FALSE(Driver::IsShown("UIBlocker"));

  screen.SetBlock(true);
  // Between three and four seconds the indicator appears and the back darkens. From here on a
  // release fades out, which the last part interrupts after 0.2 seconds.
  driver.StepSeconds(4);
  EXPECT_TRUE(Driver::IsShown("UIBlocker/Indicator"));
  EXPECT_NEAR(Driver::Find<Image>("UIBlocker/Back")->Alpha(), 0.52f, 0.02f);
  screen.SetBlock(false);
  driver.StepSeconds(0.2f);
  screen.SetBlock(true);
  driver.StepSeconds(1);
  EXPECT_TRUE(Driver::IsShown("UIBlocker")) << "the fade-out was cut short";
}

}  // namespace
}  // namespace kv

// The battle's buttons that no layout binds, and the gestures' own limits.
#include "ai/vex_component_ai.h"
#include "battle/presentation/controls/ui_button_auto.h"
#include "battle/presentation/controls/ui_skill_button.h"
#include "battle/presentation/gestures/vex_touch_korvane.h"
#include "battle/support/battle_test.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "foundation/util/vex_utility.h"

namespace kv {
namespace {

using AIType = VexComponent_AI::AIType;

class ButtonsTest : public BattleTest {
 protected:
  // An arena without a match in progress, with the player's hero at the origin. The step lets the
  // new objects start before a test uses them.
  void SetUp() override {
    StartEmpty();
    PlacePlayer(5, kZero);
    Step();
  }

  static AIType PlayerAI() { return Player().AI()->aiType; }
};

TEST_F(ButtonsTest, ATemporaryCommandHandsThePlayerTheHeroForASecond) {
  auto& button = *GameObject::Create("Auto")->AddComponent<UIButtonAuto>();
  Step();
  // The hero already obeys the player here, so the command has nothing to suspend.
  button.SetTempCommand();
  Step();
  EXPECT_EQ(PlayerAI(), AIType::Player) << "Only in automatic mode.";

  // The click turns automatic mode on, which shows as the Hero AI.
  button.OnClick();
  Step();
  ASSERT_EQ(PlayerAI(), AIType::Hero);
  button.SetTempCommand();
  Play(0.6f);
  EXPECT_EQ(PlayerAI(), AIType::Player);
  // The first command is 0.6 s old. At the next check it would be 1.2 s old and over, so the hero
  // still obeying the player proves that the time was restarted; 1.1 s after this call the AI is
  // back.
  button.SetTempCommand();
  Play(0.6f);
  EXPECT_EQ(PlayerAI(), AIType::Player) << "A second call starts the second afresh.";
  Play(0.5f);
  EXPECT_EQ(PlayerAI(), AIType::Hero);

  // The click ends automatic mode before the command is given. When the second runs out, the
  // button must not bring the AI back.
  button.OnClick();
  button.SetTempCommand();
  Play(1.5f);
  EXPECT_EQ(PlayerAI(), AIType::Player);
}

TEST_F(ButtonsTest, TheOldSkillButtonOnlyDimsItselfAtStart) {
  // The smallest tree of children that the button works on, registered before Instantiate asks for
  // it by name.
  AddResource("OldSkill.json", R"({
    "components": { "UIButtonSkill": { "slot": 4 } },
    "children": [
      { "name": "Icon", "children": [{ "name": "Icon", "components": { "Image": {} } },
                                     { "name": "Foreground", "components": { "Image": {} } }] },
      { "name": "Level", "children": [{ "name": "Level1" }, { "name": "Level2" }, { "name": "Level3" }] },
      { "name": "SkillUp" }, { "name": "CoolTime" }, { "name": "ToggleState" }, { "name": "ManaLock" }
    ] })");
  const GameObject& button = *Instantiate("OldSkill");
  // The dimming and hiding happen as the component starts, so nothing can be checked before this
  // step.
  Step();
  for (const char* hidden :
       {"Level/Level1", "Level/Level2", "SkillUp", "CoolTime", "ToggleState", "ManaLock"}) {
    EXPECT_FALSE(button.Find(hidden)->IsActiveSelf()) << hidden;
  }
  EXPECT_TRUE(button.Find("Level/Level3")->IsActiveSelf()) << "The last skill has two lights.";
  EXPECT_EQ(button.FindComponent<Image>("Icon/Icon")->GetColor(), Color(0.4f, 0.4f, 0.4f, 1));
  // White with no opacity: the foreground is there but cannot be seen.
  EXPECT_EQ(button.FindComponent<Image>("Icon/Foreground")->GetColor(), kWhite.WithAlpha(0));
}

// A touch on the player's hero, held and lifted, against each handler's own limits.
TEST_F(ButtonsTest, EachGestureHandlerTellsATapByItsOwnLimit) {
  auto& touch = *GameObject::Create("Gestures")->AddComponent<VexTouchKorvane>();
  Step();
  // Switched off so that its own update does not interfere with the handlers, which the test feeds
  // by hand.
  touch.SetEnabled(false);
  const Ray down{Player().Position() + kUp * 20.0f, -kUp};
  constexpr float kFrame = 0.04f;
  // At 0.04 s a frame, 4 frames last 0.16 s and pass as a tap for both handlers, 6 last 0.24 s and
  // pass for the unit handler alone, and 7 last 0.28 s and pass for neither. The last case is
  // short enough at 0.08 s but moves 200 pixels.
  const struct {
    int frames;
    Vec2 jitter;  // Pixels away from the first point, in every other frame.
    bool landTap, unitTap;
  } cases[] = {
      {4, Vec2(0), true, true},   {4, Vec2(0.0009f, 0), true, true}, {6, Vec2(0), false, true},
      {7, Vec2(0), false, false}, {2, Vec2(0, 200), false, false},
  };
  for (const auto& each : cases) {
    VexLandTouchHandler& land = touch.LandTouchHandler();
    VexObjectTouchHandler& picker = touch.ObjectTouchHandler();
    land.OnTouchBegin(Vec2(10), down);
    picker.OnTouchBegin(Vec2(10), down);
    for (int frame = 0; frame < each.frames; ++frame) {
      // Time has to pass before each move, as both limits are about how long the touch lasts.
      Step(1, kFrame);
      const Vec2 finger = Vec2(10) + each.jitter * static_cast<float>(frame % 2);
      land.OnTouchMoving(finger, down);
      picker.OnTouchMoving(finger, down);
    }
    SCOPED_TRACE(testing::Message()
                 << each.frames * kFrame << " s, " << Length(each.jitter) << " px");
    // Read before the touch ends. Up to a thousandth of a pixel still counts as holding steady, so
    // 0.0009 passes.
    EXPECT_EQ(land.CurrentTouchState() == VexTouchEventHandler::TouchState::Steady,
              Length(each.jitter) <= 0.001f);
    land.OnTouchEnd(down);
    picker.OnTouchEnd(down);
    EXPECT_EQ(land.isHit, each.landTap);
    EXPECT_EQ(picker.isHit, each.unitTap);
    // The same two handlers serve the next case, so the touch and its hits are cleared away first.
    touch.StopTouch();
    land.CheckEventAsUsed();
    picker.CheckEventAsUsed();
  }
}

TEST_F(ButtonsTest, WithNoTouchThereIsNoInputPoint) {
  ASSERT_EQ(Input::TouchCount(), 0);
  // The three calls answer differently when there is no touch: the plain point is zero, while the
  // one with depth and the one by index give the invalid vector. A caller has to test for the
  // right one.
  EXPECT_EQ(VexTouchKorvane::GetCurrentInputCoord2(), Vec2(0));
  EXPECT_EQ(VexTouchKorvane::GetCurrentInputCoord3(), Vec3(VexUtility::kInvalidVector2, 0));
  EXPECT_EQ(VexTouchKorvane::GetCurrentTouchCoord2(0), VexUtility::kInvalidVector2);

  Input::Post({.kind = InputEvent::Kind::PointerDown, .position = {30, 40}});
  // Posted events are taken in by a step; before it the point would still be the old one.
  Step();
  EXPECT_EQ(VexTouchKorvane::GetCurrentInputCoord2(), Vec2(30, 40));
  EXPECT_EQ(VexTouchKorvane::GetCurrentInputCoord3(), Vec3(30, 40, 0));
  // Input is shared by the whole program, so the pointer is lifted again before the test ends.
  Input::Post({.kind = InputEvent::Kind::PointerUp, .position = {30, 40}});
  Step(2);
}

}  // namespace
}  // namespace kv

/*
 * Plays touches, camera moves, skill indicators, shakes and fades against an empty arena. The
 * fixture puts touch handling and land clicks on one object and makes the player's hero the unit
 * that land clicks command. Tests then hand rays and screen points straight to the touch handlers
 * and let steps carry the result on to the hero, the camera rig or an indicator's callback. Where
 * the touch component's own update would get in the way, it is switched off first.
 */
#include "battle/presentation/aiming/skill_indicators.h"
#include "battle/presentation/camera/camera_fade.h"
#include "battle/presentation/camera/camera_movement.h"
#include "battle/presentation/camera/shakers.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/gestures/vex_click_land_and_move.h"
#include "battle/presentation/gestures/vex_touch_korvane.h"
#include "battle/support/battle_test.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"

namespace kv {
namespace {

class CameraAndGesturesTest : public BattleTest {
 protected:
  void SetUp() override {
    StartEmpty();
    ClearWalls();
    // A static pointer, set anew for each test because the hero of the test before is not this
    // one.
    VexClickLandAndMove::unitEntity = &PlacePlayer(5, kZero);
    GameObject* host = GameObject::Create("Gestures");
    touch = host->AddComponent<VexTouchKorvane>();
    landClick = host->AddComponent<VexClickLandAndMove>();
    // Gives both components time to start before a test touches anything.
    Step(2);
  }

  static VexCameraManager& Rig() { return *VexCameraManager::Singleton(); }
  static Ray DownOn(Vec3 point) { return {point + kUp * 20.0f, -kUp}; }

  // Builds a template named after the indicator type, with children A and B for the marker fields
  // to point at. With no markers given, the component's settings stay empty.
  template <class Indicator>
  Indicator& Make(const std::string& type, const std::string& markers) {
    AddResource(type + ".json",
                R"({ "children": [{ "name": "A" }, { "name": "B" }], "components": { ")" + type +
                    R"(": {)" + markers + "}}}");
    return *Instantiate(type)->GetComponent<Indicator>();
  }

  // A short tap on the ground. The step after the lift lets the waiting indicator read the hit
  // before StopTouch clears the touch away.
  void TouchGround(Vec3 point) {
    touch->LandTouchHandler().OnTouchBegin({0, 0}, DownOn(point));
    Step(2);
    touch->LandTouchHandler().OnTouchEnd(DownOn(point));
    Step();
    touch->StopTouch();
  }

  VexTouchKorvane* touch = nullptr;
  VexClickLandAndMove* landClick = nullptr;
};

TEST_F(CameraAndGesturesTest, PinchAndDragStopAtTheirLimits) {
  VexScreenTouchHandler& screen = touch->ScreenTouchHandler();
  screen.ZoomBegin({0, 0}, {1, 0});
  // Spreading the fingers brings the camera nearer until it is 10 from the rig, and closing them
  // takes it out to 25. Both loops run well past the limit, so what is checked is the stop and not
  // the speed.
  for (int spread = 2; spread < 100; ++spread) screen.ZoomProcess({0, 0}, {spread, 0});
  EXPECT_NEAR(Length(Camera::Main()->GetTransform().LocalPosition()), 10, 1e-3f);
  for (int spread = 98; spread > 0; --spread) screen.ZoomProcess({0, 0}, {spread, 0});
  EXPECT_NEAR(Length(Camera::Main()->GetTransform().LocalPosition()), 25, 1e-3f);

  // The component would clear the drag before the rig reads it.
  touch->SetEnabled(false);
  // Ends the pinch, so that the same handler can take the next touch as a drag.
  screen.ReleaseMode();
  screen.OnTouchBegin({0, 0}, {});
  // The view moves against the finger: far to the left drives the rig to the eastern limit of
  // 37.5, and 50 pixels up moves it a little to the south.
  screen.OnTouchMoving({-5000, 50}, {});
  Step();
  const Vec3 position = Rig().TransformOnMap().Position();
  EXPECT_EQ(position.x, 37.5f);
  EXPECT_TRUE(position.z < -1 && position.z > -5) << position.z;
}

TEST_F(CameraAndGesturesTest, OnlyAShortTouchSendsTheHeroOrPicksAnEnemy) {
  touch->SetEnabled(false);
  VexLandTouchHandler& land = touch->LandTouchHandler();
  const Vec3 goal(4, 0, 0);
  for (const auto& [frames, isTap] : {std::pair(12, false), {6, true}}) {
    land.OnTouchBegin({0, 0}, DownOn(goal));
    // No step runs in between, so the length of the touch comes from the number of moves: 6 still
    // make a tap and 12 do not. The tap comes second, so the walk checked below can be put down to
    // it.
    for (int frame = 0; frame < frames; ++frame) land.OnTouchMoving({0, 0}, DownOn(goal));
    land.OnTouchEnd(DownOn(goal));
    EXPECT_EQ(land.isHit, isTap);
  }
  EXPECT_TRUE(RunUntil([&] { return Distance(Player().Position(), goal) < 1; }));

  ASSERT_TRUE(landClick->Initialize());
  VexObjectTouchHandler& picker = touch->ObjectTouchHandler();
  for (const Team team : kPlayingTeams) {
    // The two heroes stand 3 apart, so a ray straight down on one misses the other. Touching the
    // Blue hero, who is on the player's side, must not select him.
    UnitEntity& hero = PlaceHero(6, team, {-3, 0, 3 * IndexOf(team)});
    picker.OnTouchBegin({0, 0}, {});
    picker.OnTouchEnd(DownOn(hero.Position()));
    EXPECT_EQ(picker.currentSelectedUnit == &hero, team == Team::Red);
  }
}

TEST_F(CameraAndGesturesTest, IndicatorsHoldTheGesturesUntilTheyReport) {
  // Without its markers the indicator has nothing to show. It must then stay inactive and leave
  // target selection on, or the player could no longer pick targets.
  auto& bare = Make<VexSingleTargetSkillTouch>("VexSingleTargetSkillTouch", "");
  bare.GetUnitForSkill(Player(), {}, 3);
  EXPECT_TRUE(!bare.IsUIActive() && landClick->TargetSelecting());

  AddWall({4, 0, 4}, {6, 0, 6});
  auto& area =
      Make<VexAreaSkillTouch>("VexAreaSkillTouch", R"("areaPrefab": "A", "rangePrefab": "B")");
  for (const auto& [point, isWall] : {std::pair(Vec3(5, 0, 5), true), {Vec3(-5, 0, 1), false}}) {
    // Empty until the callback runs, so a missing report matches neither expected value.
    std::optional<bool> cancelled;
    Vec3 reported{};
    area.GetAreaForSkill(
        Player(), [&](Vec3 at, bool no) { reported = at, cancelled = no; }, 3, 1, true);
    EXPECT_FALSE(landClick->TargetSelecting());
    TouchGround(point);
    // A point on a wall is reported as cancelled, with the position filled in all the same.
    EXPECT_EQ(cancelled, isWall);
    EXPECT_LT(Distance(reported, point), 1e-3f);
    EXPECT_TRUE(!area.IsUIActive() && landClick->TargetSelecting());
  }

  auto& fan = Make<VexFanShapedSkillTouch>("VexFanShapedSkillTouch", R"("directionPrefab": "A")");
  World().skillTarget = &PlaceHero(6, Team::Red, {-4, 0, 0});
  Vec3 direction{};
  fan.GetFanShapedDirectionForSkill(
      Player(), [&](Vec3 chosen) { direction = chosen; }, 2);
  // The touch is straight ahead, but the chosen target stands to the left and decides the
  // direction. Once the skill has reported, that target is dropped.
  TouchGround({0, 0, 5});
  EXPECT_EQ(direction, -kRight);
  EXPECT_FALSE(World().skillTarget);
}

TEST_F(CameraAndGesturesTest, ShakesFramingAndFadesRunTheirCourse) {
  GameObject& object = *GameObject::Create("Lens");
  auto& shake = *object.AddComponent<ShakeCamera>();
  shake.shakePosition = true;
  shake.DoShake();
  Play(0.7f);
  EXPECT_NE(object.GetTransform().Position(), kZero);
  // This shaker puts its object back at the end, unlike the one tested next.
  Play(0.2f);
  EXPECT_EQ(object.GetTransform().Position(), kZero);

  // A lens of its own, because what VexCameraShaker leaves behind would spoil the positions
  // checked on the first one.
  GameObject& lens = *GameObject::Create("Other lens");
  auto& shaker = *lens.AddComponent<VexCameraShaker>();
  EXPECT_EQ(VexCameraShaker::Singleton(), &shaker);
  for (const bool timed : {false, true}) {
    // Either kind must be over within the 0.5 s played next; the 0.2 s after that show that the
    // lens no longer moves.
    timed ? shaker.CameraShake(0.3f, 1) : shaker.Shake(2, 0.6f);
    Play(0.5f);
    const Vec3 shaken = lens.GetTransform().Position();
    EXPECT_NE(shaken, kZero);
    Play(0.2f);
    EXPECT_EQ(lens.GetTransform().Position(), shaken) << "It stays where the shake left it.";
    // Back to zero, so that the second kind has to move the lens itself to pass.
    lens.GetTransform().SetPosition(kZero);
  }

  auto& framing = *object.AddComponent<CameraMovement>();
  framing.SetTargetTransform(Player().selfTransform);
  // Switching off and on again starts the framing from the beginning.
  framing.SetActiveGameCameraMovemenet(false);
  framing.SetActiveGameCameraMovemenet(true);
  Play(5);
  // The sum comes to -8 + 11 = 3.
  EXPECT_NEAR(object.GetTransform().Position().z, -8 + (18 - 8) * 1.1f, 0.01f);

  int finished = 0;
  // A fade of no length shows its colour at once, without a step.
  CameraFade::StartAlphaFade(kBlack, false, 0, 0, [&] { ++finished; });
  EXPECT_EQ(CameraFade::Instance().ScreenOverlayColor(), kBlack);
  CameraFade::StartAlphaFade(kBlack, true, 1, 0.5f, [&] { ++finished; });
  Play(1);
  // After a delay of 0.5 s and half of the 1 s fade the black is half gone. The end comes at 1.5
  // s, so 0.6 s more is enough.
  EXPECT_NEAR(CameraFade::Instance().ScreenOverlayColor().a, 0.5f, 0.05f);
  Play(0.6f);
  // Both fades count on the same variable, and by now just one report may have come.
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace kv

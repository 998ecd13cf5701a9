/*
 * Checks animation by its visible results: state names, normalized times and the height of a
 * skinned mesh. The Animator cases set the integer "State", step the engine by whole frames and
 * read Height(), which bakes the pose on demand. Later cases drive a ClipPlayer by hand, let a
 * JSON controller move a child and call a handler, and evaluate bare curves with no engine at all.
 */
#include "engine/anim/animator.h"

#include "engine/anim/animation_curve.h"
#include "engine/anim/clip_player.h"
#include "engine/core/fields.h"
#include "engine/render/render_test.h"

namespace kv {
namespace {

constexpr int kIdle = 0;
constexpr int kRun = 2;
constexpr int kAttack = 3;
constexpr int kSkill = 5;

class AnimatorTest : public RenderTest {
 protected:
  AnimatorTest() {
    WriteSliderModel();
    animator = Make(R"({"components": {"Animator": {"controller": "Animators/Unit"},
                                       "SkinnedMeshRenderer": {"model": "Slider"}}})")
                   .GetComponent<Animator>();
  }

  // The first frame after the change enters the state at time 0, so a count of n frames shows n -
  // 1 frames of play.
  void Enter(int state, int frames = 1) {
    animator->SetInteger("State", state);
    Step(frames);
  }
  float Height() const {
    return animator->GetComponent<SkinnedMeshRenderer>()->BakeMesh()->vertices[0].position.y;
  }

  Animator* animator;
};

TEST_F(AnimatorTest, OnlyTheLastValueOfAFrameCountsAndTheSameValueRestartsNothing) {
  animator->SetInteger("State", kAttack);
  Enter(kRun);
  EXPECT_EQ(animator->CurrentState().name, "Idle");
  EXPECT_EQ(animator->NextState()->name, "Run");

  Step(4);
  Enter(kRun);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentState().name, "Run");
  // Five frames follow the one that entered Run; at 0.05 s each they make 0.25 of a clip of length
  // 1. A restart by the second Enter(kRun) would give 0.
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.25f, 1e-5f);

  Enter(kSkill, 4);
  EXPECT_EQ(animator->CurrentState().name, "Run") << "the model has no such clip";
  EXPECT_EQ(animator->ClipLength("Run"), 1);
  EXPECT_EQ(animator->ClipLength("Skill1"), std::nullopt);
}

TEST_F(AnimatorTest, AFadeBlendsAndCanBeInterrupted) {
  Enter(kRun, 11);
  Enter(kIdle, 2);
  // Run has played 12 frames of 0.05 s and stands at 6, Idle stands at 0, and the fade is half way
  // after its second frame.
  EXPECT_NEAR(Height(), 6.0f / 2, 1e-3f);

  Enter(kAttack);
  EXPECT_EQ(animator->CurrentState().name, "Run");
  EXPECT_EQ(animator->NextState()->name, "Attack1");
  Step(3);
  // The new fade is over by now, so only Attack1 counts: 3 frames of 0.05 s at 10 units a second.
  EXPECT_NEAR(Height(), 1.5f, 1e-3f);
}

// A unit just off the screen is left out by its bounds, so they must hold the pose of the moment.
TEST_F(AnimatorTest, TheBoundsFollowThePoseClosely) {
  const auto* renderer = animator->GetComponent<SkinnedMeshRenderer>();
  float highest = 0;
  for (int frame = 0; frame < 16; ++frame) {
    Enter(kRun);
    const Bounds bounds = renderer->WorldBounds();
    const Vec3 margin(1e-4f);
    const std::shared_ptr<Mesh> posed = renderer->BakeMesh();
    for (const MeshVertex& vertex : posed->vertices) {
      EXPECT_TRUE((Bounds{bounds.center, bounds.extents + margin}.Contains(vertex.position)))
          << "frame " << frame;
    }
    // Bounds wide enough for the whole clip would pass the containment check above; this limit on
    // their height rules them out.
    EXPECT_LT(bounds.Size().y, 1.01f) << "frame " << frame;
    highest = std::max(highest, bounds.Max().y);
  }
  EXPECT_GT(highest, 5);
}

TEST_F(AnimatorTest, OneFrameOfIdleDoesNotShowInARun) {
  Enter(kRun, 5);
  float expected = Height();
  for (const int state : {kIdle, kRun, kRun, kIdle, kRun}) {
    Enter(state);
    // Height starts at 2 and must climb evenly to 4.5. The frame that asks for Idle only begins a
    // fade, still at no weight, and going back to Run must not restart its clock.
    EXPECT_NEAR(Height(), expected += 0.5f, 1e-3f);
  }
  EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, AOneShotHoldsItsEndRunsAtItsOwnSpeedAndRestartsByName) {
  animator->SetFloat("3", 2);
  animator->SetFloat("unknown", 5);
  Enter(kAttack, 16);
  // The float named after the state's number sets its speed: 15 frames * 0.05 s * 2 = 1.5. Time
  // runs on past 1 while the pose stays at the clip's end.
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(Height(), 10);

  // Attack1 is already current, yet Play by name starts it over, unlike setting the same integer
  // again.
  animator->Play("Attack1");
  animator->SetSpeed(0);
  Step(3);
  EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
}

TEST_F(AnimatorTest, ShowingRestartsTheDefaultStateButKeepsWhatIsSetAfterwards) {
  Enter(kAttack, 5);
  animator->SetActive(false);
  animator->SetActive(true);
  EXPECT_EQ(animator->CurrentState().name, "Idle");
  EXPECT_EQ(animator->GetInteger("State"), kIdle);
  Enter(kRun, 4);
  EXPECT_EQ(animator->CurrentState().name, "Run");
}

TEST_F(AnimatorTest, AClipPlayersHigherLayerTakesItsShareFirst) {
  auto& player = *animator->Object().AddComponent<ClipPlayer>();
  player.Play("Run");
  Step(8);
  EXPECT_NEAR(Height(), 4, 1e-3f);

  ClipState& idle = *player.Find("Idle");
  idle.enabled = true;
  idle.layer = 1;
  idle.weight = 0.75f;
  // No step is needed for the new weights to show. Idle takes 0.75 at height 0 and leaves 0.25 for
  // Run at height 4, which gives 1.
  EXPECT_NEAR(Height(), 1, 1e-3f);

  player.CrossFade("Attack1");
  Step(7);
  // A cross-fade ends the states of its own layer only, so Idle on layer 1 stays enabled.
  EXPECT_FALSE(player.Find("Run")->enabled);
  EXPECT_TRUE(idle.enabled);
}

class Bell final : public Component {
 public:
  int rings = 0;

  void Describe(Fields& fields) override { fields.Handler("Ring", &Bell::Ring); }

 private:
  void Ring() {
    if (++rings == 2) SetActive(false);
  }
};

TEST_F(RenderTest, AClipMovesObjectsAndCallsAHandlerThatMayHideIt) {
  files.Write("Curtain.json", R"({
    "states": [{"name": "Open", "when": {"shut": false}}, {"name": "Shut", "when": {"shut": true}, "loop": true}],
    "clips": [{"name": "Open"}, {"name": "Shut", "length": 1,
      "tracks": [{"path": "Cloth", "property": "position", "ease": "Linear", "keys": [[0, 0, 0], [1, 8, 0]]}],
      "events": [{"time": 1, "handler": "Ring"}]}]})");
  GameObject& curtain = Make(R"({"components": {"Animator": {"controller": "Curtain"}},
                                 "children": [{"name": "Cloth"}]})");
  const Bell& bell = *curtain.AddComponent<Bell>();
  curtain.GetComponent<Animator>()->SetBool("shut", true);

  Step(2, 0.45f);
  // The first frame enters Shut at time 0 and the second reaches 0.45 of the way to x = 8, which
  // is 3.6.
  EXPECT_FLOAT_EQ(curtain.Child(0)->GetTransform().LocalPosition().x, 3.6f);
  Step(2, 0.45f);
  EXPECT_EQ(bell.rings, 1);
  Step(5, 0.45f);
  // The clock passes 1 at 1.35 and 2 at 2.25, never landing on the event's time. The second ring
  // hides the object during this step, and the frames left must not ring again.
  EXPECT_EQ(bell.rings, 2);
  EXPECT_FALSE(curtain.IsActiveSelf());
}

TEST(AnimationCurveTest, IsStraightUnlessItsKeysHaveSlopes) {
  const AnimationCurve curve{{{0, 0, {}}, {1, 2, {}}}};
  const AnimationCurve eased{{{0, 0, 0}, {2, 1, 0}}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 2);
  // Flat slopes at both ends give 3t² - 2t³; a quarter of the way along, that is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.15625f);
}

}  // namespace
}  // namespace kv

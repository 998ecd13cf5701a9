/*
 * Pins down when component hooks and routines run. The ObjectTest cases script HookProbe hooks,
 * step the engine and compare the recorded calls, which Calls() also empties, so each comparison
 * covers only what happened since the last one. The RoutineTest cases start coroutines on a probe
 * and count how far they get in each frame. Both use the CoreTest fixture, whose default step is
 * 0.25 s.
 */
#include "engine/core/core_test.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ObjectTest = CoreTest;
using RoutineTest = CoreTest;

TEST_F(ObjectTest, HooksRunByOrderThenAge) {
  MakeProbe("a");
  MakeProbe("b", nullptr, -1);
  EXPECT_THAT(Calls(), ElementsAre("a.created", "a.enabled", "b.created", "b.enabled"));
  Step();
  EXPECT_THAT(Calls(), ElementsAre("b.first", "a.first", "b.frame", "a.frame", "b.late", "a.late"));
  Runtime::Quit();
  Step();
  // Quitting lets the frame in hand finish first. The quit hooks then follow age alone: "a"
  // precedes "b" in spite of b's lower order.
  EXPECT_THAT(Calls(), ElementsAre("b.frame", "a.frame", "b.late", "a.late", "a.quit", "b.quit"));
}

// With no window nothing is placed unless asked for, and a newcomer starts at the same moment
// either way.
TEST_F(ObjectTest, PlaceHooksRunAfterTheLateOnesOnlyWhereSomethingMayShowThem) {
  HookProbe* a = MakeProbe("a");
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.created", "a.enabled", "a.first", "a.frame", "a.late"));

  engine->PlaceUnseen();
  MakeProbe("b", nullptr, -1);
  a->on["late"] = [] {
    if (!Scene::Find("c")) MakeProbe("c");
  };
  // Drops the created and enabled calls of "b", which ran inside MakeProbe.
  Calls();
  Step();
  // An object made in a late hook is created and enabled on the spot, but gets its first, frame,
  // late and place calls from the next frame on.
  EXPECT_THAT(Calls(), ElementsAre("b.first", "b.frame", "a.frame", "b.late", "a.late", "c.created",
                                   "c.enabled", "b.place", "a.place"));
  Step();
  EXPECT_THAT(Calls(), ElementsAre("c.first", "b.frame", "a.frame", "c.frame", "b.late", "a.late",
                                   "c.late", "b.place", "a.place", "c.place"));
}

TEST_F(ObjectTest, CreationWaitsForActivationAndAFlickerCostsNoFrame) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  MakeProbe("a", parent);
  Step();
  EXPECT_THAT(Calls(), IsEmpty());

  parent->SetActive(true);
  parent->SetActive(false);
  parent->SetActive(true);
  Step();
  // Activation runs the created hook once and reports each flicker, yet the single step still
  // gives one first call and one frame.
  EXPECT_THAT(Calls(), ElementsAre("a.created", "a.enabled", "a.disabled", "a.enabled", "a.first",
                                   "a.frame", "a.late"));
}

TEST_F(ObjectTest, HooksMayDestroyDeactivateAndCreate) {
  const Handle<HookProbe> a = MakeProbe("a");
  const Handle<HookProbe> child = MakeProbe("child", &a->Object());
  HookProbe* b = MakeProbe("b");
  Handle<HookProbe> straggler;
  a->on["frame"] = [&] {
    a->Object().Destroy();
    b->SetActive(false);
    // A destroyed object's children can't be found any more, even though their destroyed hooks
    // have not run yet.
    EXPECT_EQ(Scene::Find("a/child"), nullptr);
  };
  child->on["destroyed"] = [&] {
    // The child goes before its parent, so "a" is still alive here and can even be given a new
    // child, which must then be destroyed along with it.
    EXPECT_TRUE(a);
    b->Object().Destroy();
    straggler = MakeProbe("straggler", &a->Object());
  };
  Step();

  const std::vector<std::string> calls = Calls();
  // "a" is older and runs first, so switching "b" off in its hook must cancel b's call in the same
  // frame.
  EXPECT_THAT(calls, testing::Not(testing::Contains("b.frame")));
  EXPECT_THAT(calls, testing::IsSupersetOf({"b.destroyed", "straggler.destroyed"}));
  EXPECT_FALSE(a || child || straggler || Scene::Find("b"));
}

TEST_F(ObjectTest, ReparentingKeepsTheChosenPose) {
  GameObject* parent = GameObject::Create("parent");
  parent->GetTransform().SetLocalPosition({1, 0, 0});
  parent->GetTransform().SetLocalEuler({0, 90, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("child");
  Transform& pose = child->GetTransform();
  pose.SetPosition({5, 0, 0});

  child->SetParent(parent);
  // The child is 4 units along world x from the parent. The parent's quarter turn makes that its
  // forward axis, and its scale of 2 halves the distance: (0, 0, 2).
  EXPECT_TRUE(SamePosition(pose.LocalPosition(), {0, 0, 2}));
  EXPECT_TRUE(SamePosition(pose.Forward(), kForward));
  EXPECT_EQ(pose.WorldScale(), kOne);

  parent->GetTransform().SetLocalPosition(kZero);
  EXPECT_TRUE(SamePosition(pose.Position(), {4, 0, 0}));
  child->SetParent(nullptr, Keep::LocalPose);
  // With the local pose kept, the same (0, 0, 2) is now read as a world position and the child
  // jumps.
  EXPECT_TRUE(SamePosition(pose.Position(), {0, 0, 2}));
}

Routine Count(int& counter, int steps) {
  for (int i = 0; i < steps; ++i) {
    ++counter;
    co_await NextFrame();
  }
}

// The coroutine holds references, so the caller's variables must still exist whenever it resumes.
Routine EveryKindOfWait(std::string& stage, const bool& go) {
  int counter = 0;
  stage = "scaled";
  co_await WaitSeconds(0.5f);
  stage = "real";
  co_await WaitRealSeconds(0.5f);
  stage = "nested";
  co_await Count(counter, 2);
  stage = "until";
  co_await WaitUntil([&go] { return go; });
  co_await EndOfFrame();
  stage = "forever";
  co_await WaitSeconds(kInfinity);
}

TEST_F(RoutineTest, WaitsEndWhenTheyShould) {
  std::string stage;
  bool go = false;
  Time::SetScale(0.5f);
  const RoutineHandle routine = MakeProbe("a")->StartRoutine(EveryKindOfWait(stage, go));
  for (const char* expected :
       {"scaled", "scaled", "scaled", "real", "real", "nested", "nested", "until", "until"}) {
    Step();
    EXPECT_EQ(stage, expected) << "frame " << Time::FrameCount();
  }
  go = true;
  Step();
  // WaitUntil and EndOfFrame both finish within this one step.
  EXPECT_EQ(stage, "forever");
  Step(1, 1000);
  EXPECT_TRUE(routine);
}

TEST_F(RoutineTest, EndsWithItsHandleItsNameOrItsObject) {
  const std::function<void(HookProbe&, RoutineHandle)> endings[] = {
      [](HookProbe&, RoutineHandle routine) { routine.Stop(); },
      [](HookProbe& owner, RoutineHandle) { owner.StopRoutines("count"); },
      [](HookProbe& owner, RoutineHandle) {
        owner.SetActive(false);
        owner.SetActive(true);
      }};
  for (const auto& end : endings) {
    int counter = 0;
    HookProbe* owner = MakeProbe("a");
    const RoutineHandle routine = owner->StartRoutine(Count(counter, 100), "count");
    Step();
    end(*owner, routine);
    Step(3);
    // Count runs to its first wait inside StartRoutine, which makes 1, and the step before the
    // ending makes 2. Switching the owner on again must not revive the routine.
    EXPECT_EQ(counter, 2);
    EXPECT_FALSE(routine);
    routine.Stop();
  }
}

Routine StopSelf(Component& owner, std::shared_ptr<int> counter) {
  co_await NextFrame();
  // Stopping does not cut off the code that is running: the counter still goes to 1, and the
  // routine ends at its next wait.
  owner.StopAllRoutines();
  ++*counter;
  co_await NextFrame();
  ++*counter;
}

TEST_F(RoutineTest, MayStopItselfAndReleasesWhatItHolds) {
  const auto counter = std::make_shared<int>(0);
  HookProbe* owner = MakeProbe("a");
  owner->StartRoutine(StopSelf(*owner, counter));
  Step(3);
  EXPECT_EQ(*counter, 1);
  // The coroutine's frame held a copy of the pointer; a count of 1 shows that the frame was freed.
  EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(RoutineTest, OneStartedInAFrameWaitsForTheNext) {
  int counter = 0;
  HookProbe* owner = MakeProbe("a");
  owner->on["first"] = [&] { owner->StartRoutine(Count(counter, 9)); };
  Step();
  // StartRoutine itself ran the first pass. A second count here would mean the routine was resumed
  // in the frame that started it.
  EXPECT_EQ(counter, 1);
}

}  // namespace
}  // namespace kv

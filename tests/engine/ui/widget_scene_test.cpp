// Plays the scene that shows the whole engine, with a window and without.
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "ui_test.h"

namespace kv {
namespace {

// Writes down each call that it gets, and what a game could read of its object at that moment.
class Witness final : public Component, public PointerHandler {
 public:
  explicit Witness(std::vector<std::string>& calls) : calls(calls) {}

  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first frame"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late frame"); }
  void OnDisabled() override { Note("disabled"); }

  // The particles' play time goes into the text beside the position, so a run that makes the same
  // calls but simulates differently still differs. Two decimals keep tiny rounding out of the
  // comparison, and an object without particles notes 0.
  void Note(std::string_view call) {
    const Vec3 position = GetTransform().Position();
    const auto* particles = GetComponent<ParticleSystem>();
    calls.push_back(fmt::format("{} {} at {:.2f} {:.2f} {:.2f}, played {}", Object().Name(), call,
                                position.x, position.y, position.z,
                                particles ? particles->PlayTime() : 0));
  }

  // The list is the caller's and must outlive the witness, which may be called as late as the
  // engine's shutdown.
  std::vector<std::string>& calls;
};

std::vector<std::string> Play(bool headless) {
  // Declared before the engine, so it is still there for whatever the witnesses note while the
  // engine ends.
  std::vector<std::string> calls;
  auto engine =
      Engine::Start({.headless = headless, .width = 640, .height = 360, .offscreen = true});
  Driver driver(*engine);
  Scene::Load("WidgetTest");
  driver.WaitForScene("WidgetTest");
  for (const char* name : {"Aura", "Trail", "Socket_Top", "Notice", "Ok", "Row5"}) {
    Driver::Find(name)->AddComponent<Witness>(calls);
  }
  driver.Step();

  driver.Tap("Agree");
  driver.Tap("Ok");
  driver.Drag("List", {0, 60});
  driver.Tap("Name");
  driver.Type("Rowan 로완");

  EXPECT_TRUE(Driver::IsShown("Notice"));
  EXPECT_EQ(Driver::TextOf("Name/Label"), "Rowan 로완");
  EXPECT_THAT(Driver::TextFaults(), testing::IsEmpty());
  EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
  // Ending the engine before the return puts the calls made during shutdown into the list that is
  // compared.
  engine.reset();
  return calls;
}

// Comparing whole lists checks the number of calls, their order and the state noted with each of
// them.
TEST(UiSceneTest, HeadlessMakesTheSameCallsInTheSameOrder) { EXPECT_EQ(Play(true), Play(false)); }

TEST_F(UiTest, KitGalleryLoadsAndAllItsTextFits) {
  Scene::Load("UiKit");
  driver.Step(2);
  EXPECT_TRUE(Driver::IsShown("Gallery/Popup"));
  EXPECT_THAT(Driver::TextFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace kv

/*
 * Runs particle systems made from JSON for steps of a chosen length, then checks particle counts,
 * play time and the draws and triangles sent. MakeSystem writes a look file and makes an object
 * that uses it; the draw counts are read after a screenshot, which does the drawing.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/compositor.h"
#include "engine/render/graphics.h"
#include "engine/render/render_test.h"

namespace kv {
namespace {

class ParticleTest : public DrawingTest {
 protected:
  // The style is pasted in ahead of "looks", so it must be empty or end with a comma.
  ParticleSystem& MakeSystem(std::string_view emitter, std::string_view style = "") {
    const std::string look = "Look" + std::to_string(lookCount++);
    files.Write(look + ".json",
                fmt::format(R"({{"emitters": [{{"sprite": "orb", {}}}]}})", emitter));
    return *Make(fmt::format(R"({{"components": {{"ParticleSystem": {{{} "looks": ["{}"]}}}}}})",
                             style, look))
                .GetComponent<ParticleSystem>();
  }

  int lookCount = 0;
};

TEST_F(ParticleTest, ABurstLivesItsTimeAndStartsAgainWhenShown) {
  ParticleSystem& system = MakeSystem(R"("count": 5, "life": 1)", R"("delay": 0.5,)");
  Step(1, 0.25f);
  EXPECT_EQ(system.ParticleCount(), 0);
  // At 0.75 s the delay of 0.5 s has passed and the burst of 5 is out; at 1.5 s its 1 s of life is
  // over.
  Step(2, 0.25f);
  system.Play();
  EXPECT_EQ(system.ParticleCount(), 5);
  EXPECT_FLOAT_EQ(system.PlayTime(), 0.75f) << "playing what plays changes nothing";
  Step(3, 0.25f);
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(system.ParticleCount(), 0);

  // The cap cuts the burst of 5 to 3, and showing the system again starts its time from zero.
  system.maxParticles = 3;
  system.SetActive(false);
  system.SetActive(true);
  Step(3, 0.25f);
  EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleTest, AStreamFreezesStopsAndSurvivesALongFrame) {
  ParticleSystem& system = MakeSystem(R"("rate": 8, "life": 1)");
  // A frame of 64 s would emit 512 particles at 8 a second, but only the last second's 8 still
  // live.
  Step(1, 64);
  EXPECT_EQ(system.ParticleCount(), 8);

  system.SetSimulationSpeed(0);
  Step(4, 0.25f);
  system.SetSimulationSpeed(2);
  system.Pause();
  Step(4, 0.25f);
  EXPECT_EQ(system.PlayTime(), 64);

  system.Play();
  // Stop ends the emission, not the particles already out. At speed 2 a step of 0.25 s ages them
  // 0.5 s, so half of the 8 go in each step.
  system.Stop();
  Step(1, 0.25f);
  EXPECT_EQ(system.ParticleCount(), 4);
  EXPECT_TRUE(system.IsAlive());
  Step(1, 0.25f);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleTest, AllSystemsAndAllShadowsTakeADrawEach) {
  Make(R"({"position": [0, 5, -5], "rotation": [45, 0, 0], "components": {"Camera": {}}})");
  for (int index = 0; index < 20; ++index) {
    ParticleSystem& system = MakeSystem(index % 2 ? R"("form": "band")" : R"("count": 3)");
    system.GetTransform().SetPosition({0, 0, index * 0.1f});
    Make(fmt::format(R"({{"position": [0, 0, {}], "components": {{"GroundShadow": {{}}}}}})",
                     index * 0.1f));
  }
  Step();
  Compositor::Screenshot();
  // One draw holds the 20 systems, bands and bursts alike, and one the 20 shadows, though the two
  // kinds share the same depths.
  EXPECT_EQ(Graphics::Counts().draws, 2);
}

// A filled ring takes one triangle a step, and one far off the screen takes none. A ring is cut
// into steps fine enough to look round at its size: no fewer than 12, and more as it widens.
TEST_F(ParticleTest, OnlyTrianglesWithAnAreaInViewAreSent) {
  Make(R"({"position": [0, 5, -5], "rotation": [45, 0, 0], "components": {"Camera": {}}})");
  Step();
  Compositor::Screenshot();
  const int empty = Graphics::Counts().triangles;

  const std::pair<float, int> stepsBySize[] = {{0.2f, 12}, {1, 12}, {3.2f, 20}, {6, 28}, {12, 30}};
  for (const auto& [size, steps] : stepsBySize) {
    const std::string emitter = fmt::format(R"("form": "band", "inner": 0, "size": {})", size);
    ParticleSystem& near = MakeSystem(emitter);
    ParticleSystem& far = MakeSystem(emitter);
    // Were the far ring sent as well, size 3.2 would count 40 triangles and not 20.
    far.GetTransform().SetPosition({100, 0, 0});
    Step();
    Compositor::Screenshot();
    EXPECT_EQ(Graphics::Counts().triangles - empty, steps) << size;
    near.Object().Destroy();
    far.Object().Destroy();
  }
}

}  // namespace
}  // namespace kv

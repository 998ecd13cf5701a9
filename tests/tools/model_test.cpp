/*
 * Builds models from short source texts and checks the mesh, the skeleton's movement and the
 * errors. Each source passes through Build, which writes it to a file, parses it and makes the
 * model; ErrorOf turns a failure there into text. The mesh tests measure volume, count triangles
 * or cast rays, while the clip tests follow single joints through a clip that must be called Test.
 */
#include "assets/model/model.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace kv::art {
namespace {

using testing::HasSubstr;

const std::string kLeg = R"(joint root
joint hips on root at 0 1
joint leg.R on hips at .2
joint knee.R on leg.R at 0 -.5 .01
joint foot.R on knee.R at 0 -.5 -.01 plant 0 0 1
)";

Model Build(const std::string& source) {
  const TempFolder folder;
  folder.Write("test.model", source);
  return BuildModel(ReadScript(folder.Path() / "test.model").statements);
}

std::string ErrorOf(const std::string& source) {
  try {
    Build(source);
  } catch (const std::exception& error) {
    return error.what();
  }
  // This holds none of the expected texts, so a fault that goes unnoticed fails its case.
  return "no error";
}

// Negative when the faces look inward.
float Volume(const Mesh& mesh) {
  // Each triangle spans a signed tetrahedron with the origin. Over a closed mesh these add up to
  // the volume inside, wherever the mesh stands.
  float volume = 0;
  for (const auto& [a, b, c] : mesh.triangles) {
    volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
  }
  return volume;
}

// Fixes a marker to the joint at its bind position and lets the pose carry it along. A name that
// the skeleton lacks throws.
Vec3 JointAt(const Model& model, std::string_view name, float time) {
  const int joint = model.skeleton.Find(name).value();
  return model.MarkerAt({model.skeleton.BindPosition(joint), joint}, model.PoseAt("Test", time));
}

TEST(ModelSource, AFaultNamesItsLineAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"\nbal #FFFFFF", "test.model:2: 'bal' has no meaning here"},
      {"ball mauve", "test.model:1: there is no colour 'mauve'"},
      {"ball #FFFFFF sied 6", "'ball' does not take 'sied'"},
      {"ball #FFFFFF sides 1e9", "'sides' needs a whole number"},
      {"ball #FFFFFF size 0", "'size' must be above 0"},
      {"ball #FFFFFF at nan", "'at' needs a number"},
      {"tube #FFFFFF : 0 0 0 1, 0 1 0", "each with 4 numbers"},
      {"lathe #FFFFFF : 0 0,", "the list is cut short"},
      {"include absent.inc", "test.model:1: there is no file"},
      {"part loop\n  use loop\nuse loop", "a part may not use itself"},
      {"spot #FFFFFF", "no surface behind the decal"},
      {"budget 10\nball #FFFFFF", "over the budget of 10"},
      {kLeg + "on tail", "test.model:6: there is no joint 'tail'"},
      {kLeg + "joint toe on hips plant 0 0 1", "needs two joints above it"},
      {kLeg + "clip Test 1\n  key .5\n  key .2", "test.model:8: keys must be in order"},
      {kLeg + "clip Test 1\n  key 0 proud", "there is no pose 'proud'"},
      // A line indented under a statement that holds none would be lost.
      {"colour sun #FF0000\n  ball sun", "test.model:2: nothing may be indented under 'colour'"},
      {kLeg + "limb #FFFFFF : leg.R .1, foot.R .1\n  ball #FFFFFF", "under 'limb'"},
      {kLeg + "clip Test 1\n  key 0\n    hips at 0 1\n      knee.R turn 9", "under 'hips'"},
      {kLeg + "clip Test 1\n  step foot\n    key 0", "test.model:8: nothing may be indented"},
  };
  for (const auto& [source, error] : cases) EXPECT_THAT(ErrorOf(source), HasSubstr(error));
}

// The volumes follow from geometry: the lathe's profile turns into a cone of radius 1 and height
// 3, so pi * 1 * 3 / 3 = pi, and the plate is a 2 by 2 square less a 1 by 1 corner, so 3.
TEST(ModelSource, SolidsAreClosedAndFaceOutwardEvenInAMirror) {
  const std::pair<std::string, float> solids[] = {
      {"ball #FFFFFF sides 48", kPi / 6},
      {"box #FFFFFF of 1 2 3", 6},
      {"box #FFFFFF bevel .01 rough .001", 1},
      {"lathe #FFFFFF sides 48 : 0 0, 1 0, 0 3", kPi},
      {"ring #FFFFFF sides 48 faces 32 thick .2", 2 * kPi * kPi * 0.4f * 0.01f},
      {"tube #FFFFFF sides 48 smooth 2 : 0 0 0 1, 1 0 0 1, 2 0 0 1", 2 * kPi},
      {"plate #FFFFFF depth 1 : 0 0, 0 2, 1 2, 1 1, 2 1, 2 0", 3},
      {"blade #FFFFFF depth 3 both : 0 -1, 1 0, 0 1", 2},
  };
  for (const auto& [solid, volume] : solids) {
    // The mirror adds a second copy, and the group's offset of 9 keeps the two apart. Were the
    // copy's faces turned inward, its volume would count as negative and the sum would come to
    // about 0 instead of twice the volume.
    const Mesh pair = Build("group at 9 mirror\n  " + solid).mesh;
    EXPECT_TRUE(pair.IsClosed()) << solid;
    EXPECT_NEAR(Volume(pair), 2 * volume, volume * 0.04f) << solid;
  }
}

// A box has 12 triangles. The inner box is dropped when it hangs on the same joint as the shell,
// but kept on the foot, which can move against the hips: 12 + 12 = 24.
TEST(ModelSource, BuriedFacesAreDroppedUnlessTheyCanMoveOut) {
  const std::string shell = kLeg + "on hips\n  box #FFFFFF size 9\n";
  EXPECT_EQ(Build(shell + "  box #FFFFFF").mesh.triangles.size(), 12u);
  EXPECT_EQ(Build(shell + "on foot.R\n  box #FFFFFF").mesh.triangles.size(), 24u);
}

TEST(ModelSource, ADecalCoversTheCurvedSurfaceUnderIt) {
  const Mesh ball = Build("ball #FFFFFF").mesh;
  const Mesh spotted = Build("ball #FFFFFF\nspot #000000 size .4").mesh;
  for (float x = -0.15f; x <= 0.15f; x += 0.03f) {
    const Vec3 eye{x, 0.02f, 5};
    // Positive where the decal is nearer to the eye than the bare ball. A decal that sinks into
    // the curve gives 0, and one that stands far off it exceeds the upper bound.
    const float gap = ball.Raycast(eye, -kForward)->distance -  //
                      spotted.Raycast(eye, -kForward)->distance;
    EXPECT_GT(gap, 0) << x;
    EXPECT_LT(gap, 0.08f) << x;
  }
}

TEST(Clips, FeetStayPlantedWhileTheBodyMoves) {
  const Model model = Build(kLeg + R"(clip Test 1
  key 0
  key 1
    hips at .1 -.4 .3 turn 20 30 10
)");
  // Time 0.4 falls between the keys, so the feet must hold in blended poses too, not just in those
  // written down.
  for (const float time : {0.0f, 0.4f, 1.0f}) {
    EXPECT_LT(glm::distance(JointAt(model, "foot.R", time), Vec3(0.2f, 0, 0)), 1e-3f) << time;
    EXPECT_LT(glm::distance(JointAt(model, "foot.L", time), Vec3(-0.2f, 0, 0)), 1e-3f) << time;
  }
}

TEST(Clips, AFootOnTheGroundDoesNotSlideAtTheUnitsPaceWhateverItsScale) {
  constexpr float kPace = 4;
  const Model model = Build(kLeg + "pace 4\nscale .5\nclip Test .5\n  step foot length .8");
  const Vec3 landing = JointAt(model, "foot.R", 0);
  for (const float time : {0.03f, 0.06f, 0.09f}) {
    // Poses are relative to the unit, which itself moves forward. At 0.09 s it has gone 4 * 0.09 =
    // 0.36, so the planted foot must be 0.36 behind where it landed.
    const Vec3 inTheWorld = JointAt(model, "foot.R", time) + kForward * kPace * time;
    EXPECT_LT(glm::distance(inTheWorld, landing), 1e-3f) << time;
    EXPECT_GT(JointAt(model, "foot.L", time).y, 0.02f) << time;
  }
}

}  // namespace
}  // namespace kv::art

/*
 * Checks the build of unit models in two ways. The UnitStep tests copy a few shipped sources to a
 * temporary folder, build them into another, and look at what was built, what was redone after an
 * edit and what a fault leaves behind. ShippedUnits instead loads the finished models from the
 * game's resources and passes each through the ExpectSound helpers, which read the binary data
 * through Items.
 */
#include "assets/units/unit_step.h"

#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <cstring>

#include "assets/builder.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "support/temp_folder.h"

namespace kv::art {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

Builder::Result BuildUnits(const fs::path& assets, const fs::path& out) {
  Builder builder(assets, out);
  AddUnits(builder);
  return builder.Run();
}

// Keyed by the path relative to the folder, so that the contents of two folders can be compared.
Outputs FilesUnder(const fs::path& folder) {
  Outputs files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry, folder)] = ReadSource(entry);
  }
  return files;
}

// The rigs that ship, with one hero and one minion.
class UnitStep : public testing::Test {
 protected:
  UnitStep() {
    for (const auto& [file, text] : FilesUnder("assets/art/units")) {
      if (file.starts_with("rigs/") || file == kHero || file == kMinion) Edit(file, "");
    }
  }

  // Starts from the shipped file each time, not from the copy, so a second edit of a file replaces
  // the first. An empty addition makes a plain copy.
  void Edit(const std::string& file, const std::string& addition) {
    assets.Write("art/units/" + file, ReadSource("assets/art/units/" + file) + addition);
  }
  Builder::Result Build() { return BuildUnits(assets.Path(), out.Path()); }

  const std::string kHero = "heroes/rowan.model";
  const std::string kMinion = "minions/footman.model";
  TempFolder assets;
  TempFolder out;
};

TEST_F(UnitStep, GivesTheSameBytesTwiceAndRedoesOnlyWhatChanged) {
  EXPECT_EQ(Build().built, 3);
  const TempFolder again;
  // An empty output folder has nothing to reuse, so everything is built a second time from the
  // same sources.
  BuildUnits(assets.Path(), again.Path());
  // Compared outside the macro, as EXPECT_EQ would print the files' bytes on a failure.
  EXPECT_TRUE(FilesUnder(out.Path()) == FilesUnder(again.Path()));

  EXPECT_EQ(Build().built, 0);
  Edit(kHero, "colour sun #FF0000\n");
  // The counts show how far an edit reaches: of the 3 built at first, the hero's own file redoes 1
  // and the shared rig file 2.
  EXPECT_EQ(Build().built, 1);
  Edit("rigs/soldier.inc", "colour nut #FF0000\n");
  EXPECT_EQ(Build().built, 2);
}

TEST_F(UnitStep, AFaultFoundLateLeavesNothingOfThatUnit) {
  Edit(kHero, "portrait 5 mauve\n");
  EXPECT_THAT(Build().errors, ElementsAre(HasSubstr("rowan.model: there is no colour 'mauve'")));
  // The hero copied here is the only one, so even its folder must be missing. The minion is still
  // built: one unit's fault does not stop the others.
  EXPECT_FALSE(fs::exists(out.Path() / "Models/Hero"));
  EXPECT_TRUE(fs::exists(out.Path() / "Prefabs/Minion/Footman_Red.json"));
}

// Copies an accessor's data out as values of T, whose size must be that of one element. An index
// of -1, which tinygltf uses for an absent accessor, throws at the first lookup.
template <class T>
std::vector<T> Items(const tinygltf::Model& gltf, int index) {
  const tinygltf::Accessor& accessor = gltf.accessors.at(index);
  const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& data = gltf.buffers.at(view.buffer).data;
  std::vector<T> items(accessor.count);
  // The copy below takes the whole view at once, so the elements must be packed without gaps, fill
  // the view exactly and lie within the buffer. Indices of 16 bits, for example, have a stride of
  // 2 and not 4, and are refused instead of misread.
  if (accessor.ByteStride(view) != sizeof(T) || view.byteLength != items.size() * sizeof(T) ||
      view.byteOffset % 4 != 0 || view.byteOffset + view.byteLength > data.size()) {
    throw std::out_of_range("an accessor does not fit its view");
  }
  std::memcpy(items.data(), &data[view.byteOffset], view.byteLength);
  return items;
}

void ExpectSoundSurface(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive) {
  const auto positions = Items<Vec3>(gltf, primitive.attributes.at("POSITION"));
  const auto normals = Items<Vec3>(gltf, primitive.attributes.at("NORMAL"));
  const auto indices = Items<uint32_t>(gltf, primitive.indices);
  // glTF requires the bounds of the positions, one number for each axis.
  EXPECT_EQ(gltf.accessors[primitive.attributes.at("POSITION")].minValues.size(), 3u);
  // An ASSERT leaves only this helper on a failure; the caller goes on with its other checks.
  for (const Vec3 normal : normals) ASSERT_NEAR(Length(normal), 1, 1e-3f);

  size_t anticlockwise = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 corner = positions.at(indices[i]);
    const Vec3 face = glm::cross(positions.at(indices[i + 1]) - corner,  //
                                 positions.at(indices[i + 2]) - corner);
    // glTF's front faces run anticlockwise, so the cross product of two edges must point the same
    // way as the normal, here that of the first corner.
    anticlockwise += glm::dot(face, normals[indices[i]]) > 0;
  }
  // A few faces may disagree with their normals: of 1500 triangles, more than 1470 must agree.
  EXPECT_GT(anticlockwise, indices.size() / 3 * 0.98);
}

// Call it only for a model with a skin, as the first one is read unchecked.
void ExpectSoundSkin(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive) {
  const size_t jointCount = gltf.skins[0].joints.size();
  EXPECT_EQ(Items<Mat4>(gltf, gltf.skins[0].inverseBindMatrices).size(), jointCount);
  for (const auto joints :
       Items<std::array<uint8_t, 4>>(gltf, primitive.attributes.at("JOINTS_0"))) {
    // All four slots of a vertex are checked, even those whose weight is 0.
    ASSERT_LT(std::ranges::max(joints), jointCount);
  }
  for (const Vec4 weights : Items<Vec4>(gltf, primitive.attributes.at("WEIGHTS_0"))) {
    // Weights that add up to anything else would scale the vertex as well as move it.
    ASSERT_FLOAT_EQ(glm::dot(weights, Vec4(1)), 1);
  }
}

void ExpectSoundClip(const tinygltf::Model& gltf, const tinygltf::Animation& clip) {
  static const std::set<std::string> kLoops{"Idle", "Idle_Lobby", "Run", "Stun", "Win", "Sleep"};
  for (const tinygltf::AnimationChannel& channel : clip.channels) {
    SCOPED_TRACE(clip.name + " " + gltf.nodes.at(channel.target_node).name);
    const tinygltf::AnimationSampler& sampler = clip.samplers.at(channel.sampler);
    const auto times = Items<float>(gltf, sampler.input);
    // Finds the first key that is not later than the one before, so two keys at the same time fail
    // as well.
    EXPECT_EQ(std::ranges::adjacent_find(times, std::greater_equal()), times.end());
    // One value for each key, as in step and linear interpolation; a cubic spline would hold
    // three.
    EXPECT_EQ(gltf.accessors.at(sampler.output).count, times.size());
    if (channel.target_path != "rotation") continue;

    const auto turns = Items<Vec4>(gltf, sampler.output);
    for (const Vec4 turn : turns) ASSERT_NEAR(glm::length(turn), 1, 1e-3f);
    if (kLoops.contains(clip.name)) {
      // A quaternion and its negative are the same rotation, so a dot product of -1 is as good a
      // match as 1.
      EXPECT_NEAR(std::abs(glm::dot(turns.front(), turns.back())), 1, 1e-4f)
          << "a jump in the loop";
    }
  }
}

TEST(ShippedUnits, AreValidGltfWithinTheirBudgets) {
  constexpr std::string_view kGlb[] = {".glb"};
  const std::pair<std::string, size_t> budgets[] = {
      {"Hero", 1500}, {"Minion", 400}, {"Monster", 700}, {"Tower", 1500}, {"Base", 1500}};
  for (const auto& [type, budget] : budgets) {
    const std::vector<std::string> paths = Resources::List("Models/" + type);
    // Without this, a type whose models are missing would pass with nothing checked.
    EXPECT_FALSE(paths.empty()) << type;
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      tinygltf::Model gltf;
      std::string error;
      std::string warning;
      ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &error, &warning,
                                                          Resources::Locate(path, kGlb).value()));
      // The loader can succeed and still warn, and a warning counts as a failure here.
      EXPECT_EQ(error + warning, "");
      ASSERT_EQ(gltf.meshes.size(), 1u);
      ASSERT_EQ(gltf.meshes[0].primitives.size(), 1u);

      const tinygltf::Primitive& primitive = gltf.meshes[0].primitives[0];
      // The budget is in triangles, at three indices each.
      EXPECT_LE(gltf.accessors.at(primitive.indices).count / 3, budget);
      ExpectSoundSurface(gltf, primitive);
      if (!gltf.skins.empty()) ExpectSoundSkin(gltf, primitive);
      for (const tinygltf::Animation& clip : gltf.animations) ExpectSoundClip(gltf, clip);
    }
  }
}

}  // namespace
}  // namespace kv::art

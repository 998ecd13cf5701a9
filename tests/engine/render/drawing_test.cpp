/*
 * Draws small scenes and reads pixels or draw counts back, and loads damaged models, pictures,
 * materials and shaders to see them refused with one error each. The helpers set up a flat camera
 * and shapes of one colour. PixelAt takes a new screenshot whenever it is called, so a change
 * shows without a step, and the counts read after it belong to that picture. The last test runs
 * one scene with and without a window and compares the notes taken.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/compositor.h"
#include "engine/render/debug_draw.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_test.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/atlas.h"

namespace kv {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
// Also the flat camera's background, so reading blue means that nothing was drawn there.
constexpr Color32 kBlue{0, 0, 255, 255};

// Shows 18 units from top to bottom, so a unit is 10 pixels.
Camera& AddFlatCamera(const char* tag = "MainCamera") {
  GameObject* object = GameObject::Create("Camera");
  // PixelAt goes by Camera::Main(), so a second camera is given an empty tag to keep it from being
  // taken as the main one.
  object->SetTag(tag);
  // The camera looks along +z from here, so of two shapes the one with the smaller z is nearer.
  object->GetTransform().SetPosition({0, 0, -10});
  Camera& camera = *object->AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 9;
  camera.backgroundColor = {0, 0, 1, 1};
  return camera;
}

MeshRenderer& AddShape(const char* shape, Vec3 position, Color color,
                       const char* shader = "Unlit/Opaque") {
  GameObject* object = GameObject::Create(shape);
  object->GetTransform().SetPosition(position);
  object->GetTransform().SetLocalScale(Vec3(4));
  MeshRenderer& renderer = *object->AddComponent<MeshRenderer>();
  renderer.SetMesh(Mesh::Primitive(shape));
  renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Find(shader)));
  renderer.OwnMaterial().SetColor("_TintColor", color);
  return renderer;
}

Color32 PixelAt(float x, float y) {
  const Vec3 point = Camera::Main()->WorldToScreenPoint({x, y, 0});
  return Compositor::Screenshot().At(ToInt(point.x), ToInt(point.y));
}

TEST_F(RenderTest, ACameraProjectsWithNoWindow) {
  Camera& camera = *Make(R"({"tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
                             "components": {"Camera": {"fieldOfView": 90}}})")
                        .GetComponent<Camera>();
  ASSERT_EQ(Camera::Main(), &camera);

  // The camera is 10 up and 10 back, tilted 45 degrees, so the origin lies on its axis, in the
  // middle of the screen. The point straight below it is 45 degrees off the axis, the lower edge
  // of a 90 degree view, and a point behind it has a negative z.
  EXPECT_LT(Distance(camera.WorldToScreenPoint(kZero), {160, 90, std::sqrt(200.0f)}), 1e-3f);
  EXPECT_NEAR(camera.WorldToViewportPoint({0, 0, -10}).y, 0, 1e-5f);
  EXPECT_GT(camera.WorldToViewportPoint(kRight).x, 0.5f);
  EXPECT_LT(camera.WorldToViewportPoint({0, 0, -40}).z, 0);

  const Vec3 point(3, 1, 4);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
    // Clip space runs from -1 to 1 once divided by w, so adding 1 and multiplying by half the
    // screen size gives pixels: 0 becomes 160 across and 90 up.
    const Vec4 clip = camera.GetView().WorldToClip() * Vec4(point, 1);
    EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.0f) * Screen::Size() / 2.0f, onScreen), 1e-2f);
  }
}

TEST_F(RenderTest, AFaultyFileGivesOneErrorThatNamesIt) {
  const std::pair<const char*, const char*> faults[] = {
      {"\"count\": 3", "\"count\": 300"},
      {"\"POSITION\": 0", "\"POSITION\": 9"},
      {"{\"mesh\": 0}", "{\"mesh\": 0, \"children\": [0]}"},
      {"\"POSITION\": 0}", "\"POSITION\": 0}, \"indices\": 2, \"material\": 3"},
      {"\"node\": 0", "\"node\": 4"},
      {"slider.bin", "absent.bin"},
  };
  // Takes any kind of resource, and raises the fixture's count by one, so a second error for the
  // same file would fail the test.
  const auto expectRefused = [this]<class T>(std::shared_ptr<T> loaded, const std::string& name) {
    EXPECT_FALSE(loaded) << name;
    EXPECT_EQ(Log::ErrorCount(), ++expectedErrors) << name;
    EXPECT_NE(Log::LastError().find(name), std::string::npos) << Log::LastError();
  };
  for (const auto& [from, to] : faults) {
    const std::string name = "Faulty" + std::to_string(expectedErrors);
    WriteSliderModel(name, from, to);
    expectRefused(Resources::Load<Model>(name), name);
  }

  ASSERT_TRUE((Picture{8, 8, std::vector(64, kRed)}.SavePng(files.Path() / "Whole.png")));
  // Forty bytes hold the PNG signature, 8, and the header chunk, 25, then break off within the
  // next chunk.
  files.Write("Cut.png", ReadFile(files.Path() / "Whole.png")->substr(0, 40));
  files.Write("Short.glb", "glTF");
  // The picture named here is absent, not damaged, and the error for that has to name Odd.json,
  // the file that asked for it.
  files.Write("Odd.json", R"({"shader": "Unlit/Opaque", "_MainTex": "Nowhere"})");
  files.Write("Loop.glsl", "#pragma depth sideways");
  expectRefused(Resources::Load<Texture>("Cut"), "Cut.png");
  expectRefused(Resources::Load<Model>("Short"), "Short.glb");
  expectRefused(Resources::Load<Material>("Odd"), "Odd.json");
  expectRefused(Resources::Load<Shader>("Loop"), "Loop.glsl");
  EXPECT_EQ(Resources::Load<Texture>("Whole")->Pixels().At(7, 7), kRed);
}

// With no window a picture is never decoded, yet one damaged anywhere is refused as it is loaded,
// as one of random bytes is; the material that needed it hands its fault on, logging nothing more.
TEST_F(RenderTest, APictureDamagedAnywhereIsRefusedAsItIsLoadedAndLoggedOnce) {
  constexpr int kSide = 64;
  std::vector<Color32> pixels;
  for (int i = 0; i < kSide * kSide; ++i) {
    // The casts wrap at 256, so i = 40 gives red 24. Varied colours give the file a body of data
    // to damage, where a single colour would shrink to very little.
    pixels.push_back({static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i / kSide * 3),
                      static_cast<uint8_t>(i % 13 * 19), 255});
  }
  ASSERT_TRUE((Picture{kSide, kSide, pixels}.SavePng(files.Path() / "Whole.png")));
  const std::string whole = *ReadFile(files.Path() / "Whole.png");
  ASSERT_TRUE(Resources::Load<Texture>("Whole"));

  std::string noise(whole.size(), 0);
  // Worked out from the index, the bytes are the same in each run. The first is 0, so not even the
  // PNG signature matches.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 2654435761u >> 13);
  std::string middle = whole;  // Its header and its end are as they were.
  middle[middle.size() / 2] ^= 0x5a;
  std::string misframed = whole;  // The chunk after the header claims 64 KB more than the file has.
  // The length of the second chunk starts at byte 33, high byte first, so the lowest bit of byte
  // 34 counts for 65536.
  misframed[34] ^= 1;
  const std::pair<const char*, std::string> damages[] = {
      {"Cut", whole.substr(0, whole.size() / 2)},
      {"Noise", noise},
      {"Middle", middle},
      {"Misframed", misframed},
  };
  for (const auto& [name, bytes] : damages) {
    const std::string file = std::string(name) + ".png";
    files.Write(file, bytes);
    files.Write(std::string(name) + "Material.json",
                fmt::format(R"({{"shader": "Unlit/Opaque", "_MainTex": "{}"}})", name));
    // The material is asked for first and brings in the picture, then the picture by itself: two
    // refusals, one error.
    EXPECT_FALSE(Resources::Load<Material>(std::string(name) + "Material")) << name;
    EXPECT_FALSE(Resources::Load<Texture>(name)) << name;
    EXPECT_EQ(Log::ErrorCount(), ++expectedErrors) << name;
    EXPECT_THAT(Log::LastError(), testing::StartsWith((files.Path() / file).string()));
    EXPECT_THAT(Resources::Fault<Material>(std::string(name) + "Material"),
                testing::HasSubstr(Log::LastError()));
  }
}

// The fault is logged by the loader that found it, once, however many times something asks for the
// model; those who needed it still get the reason, for the failure box or their own use.
TEST_F(RenderTest, WhatNeedsAFaultyModelHandsItsFaultOnWithoutLoggingItAgain) {
  files.Write("Broken.glb", "glTF");
  files.Write("NeedsBroken.json", R"({"components": {"MeshRenderer": {"mesh": "Broken"}}})");
  for (int tries = 0; tries < 2; ++tries) {
    // The second try logs nothing new, yet a new watch must still hear of the model's fault.
    const ErrorWatch watch;
    EXPECT_FALSE(Instantiate("NeedsBroken"));
    EXPECT_THAT(watch.First(), testing::HasSubstr("Broken.glb")) << tries;
  }
  InstantiateRequired(*Resources::Load<Template>("NeedsBroken"));
  EXPECT_THAT(Runtime::FailReason(), testing::HasSubstr("NeedsBroken.json"));
  EXPECT_THAT(Runtime::FailReason(), testing::HasSubstr("Broken.glb"));
  // The single = assigns: it sets the fixture's count to 1 and compares the log with that.
  EXPECT_EQ(Log::ErrorCount(), expectedErrors = 1) << Log::LastError();
}

TEST_F(DrawingTest, EveryShippedShaderCompilesInEveryVariant) {
  for (const std::string& path : Resources::List("Shaders")) {
    if (path.starts_with("Shaders/Shared/")) continue;
    for (const Shader::Variant variant : {Shader::Variant{0, false}, {1, true}, {4, false}}) {
      EXPECT_TRUE(Resources::Load<Shader>(path)->Compiled(variant)) << path;
    }
  }
}

TEST_F(DrawingTest, SolidsHideEachOtherAndShowTheirFronts) {
  AddFlatCamera();
  for (const char* shape : {"Quad", "Cube", "Sphere"}) {
    MeshRenderer& front = AddShape(shape, {0, 0, -1}, {1, 0, 0, 1});
    MeshRenderer& middle = AddShape("Quad", {0, 0, -0.5f}, {0, 1, 0, 1});
    EXPECT_EQ(PixelAt(0, 0), kRed) << shape;
    front.SetConcealed(true);
    EXPECT_EQ(PixelAt(0, 0), kGreen);
    // Turned round, the quad shows the camera its back, which is not drawn. With the front
    // concealed as well, neither shape gets in the way of the next round.
    middle.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(PixelAt(0, 0), kBlue);
  }
}

TEST_F(DrawingTest, ASeeThroughBodyShowsItsNearestSurfaceOnceAndIsSentOnce) {
  files.Write("Shaders/SeeThrough.glsl", R"(#pragma blend
#pragma depth nearest
VARYING vec4 vColor;
#ifdef VERTEX
void main() {
  vColor = aColor;
  gl_Position = ClipPosition();
}
#else
void main() { outColor = SeeThrough(vColor.rgb, 0.5); }
#endif
)");
  AddFlatCamera();
  // Two red faces, the nearer drawn after the farther, over a green one, in a single mesh.
  const auto mesh = std::make_shared<Mesh>();
  const std::shared_ptr<Mesh> quad = Mesh::Primitive("Quad");
  for (const float z : {0.0f, -0.5f}) {
    // The indices go in before the vertices: the offset is the number of vertices so far, 0 for
    // the first quad, and would be wrong once this quad's own were added.
    for (const uint32_t index : quad->indices)
      mesh->indices.push_back(index + mesh->vertices.size());
    for (MeshVertex vertex : quad->vertices) {
      vertex.position.z += z;
      vertex.color = kRed;
      mesh->vertices.push_back(vertex);
    }
  }
  mesh->Apply();
  MeshRenderer& body = AddShape("Quad", kZero, kWhite, "SeeThrough");
  body.SetMesh(mesh);
  AddShape("Quad", {0, 0, 1}, {0, 1, 0, 1});

  // Half red over green gives 128 and 127. Were both red faces blended, red would be about 191 and
  // green 64.
  const Color32 seen = PixelAt(0, 0);
  EXPECT_NEAR(seen.r, 128, 2);
  EXPECT_NEAR(seen.g, 127, 2);
  EXPECT_EQ(seen.b, 0);
  // The body's 4 triangles are sent once or twice, depending on what the context affords, so the
  // total is 8 or 12.
  const int sent = Graphics::AffordsSmoothEdges() ? 1 : 2;
  EXPECT_EQ(Graphics::Counts().triangles, 2 + sent * 4 + 2)
      << "the green face, the body, the cover";
}

TEST_F(DrawingTest, AModelIsMirroredIntoOurSpaceAndPosed) {
  WriteSliderModel();
  AddFlatCamera();
  // Turned to face the camera, the file's +x is on the right, as any viewer shows it.
  Animator& animator = *Make(R"({"rotation": [0, 180, 0], "components": {
      "SkinnedMeshRenderer": {"model": "Slider", "material": "Materials/Baked"},
      "Animator": {"controller": "Animators/Unit"}}})")
                            .GetComponent<Animator>();
  EXPECT_EQ(PixelAt(0.2f, 0.2f), Color32::From(kWhite));
  // The model shows on one side only, so an unmirrored one would turn up here, on the left.
  EXPECT_EQ(PixelAt(-0.2f, 0.2f), kBlue);

  // Halfway through Run the white part has moved 5 units up, and no step is needed for the pose to
  // show.
  animator.Play("Run", 0.5f);
  EXPECT_EQ(PixelAt(0.2f, 0.2f), kBlue);
  EXPECT_EQ(PixelAt(0.2f, 5.2f), Color32::From(kWhite));
}

TEST_F(DrawingTest, ATextureIsRefilledWithRowZeroAtTheBottom) {
  AddFlatCamera();
  const auto texture = std::make_shared<Texture>(1, 2);
  AddShape("Quad", kZero, kWhite).OwnMaterial().SetTexture("_MainTex", texture);
  texture->SetPixels(std::array{kRed, kGreen});
  EXPECT_EQ(PixelAt(0, -1.8f), kRed);
  EXPECT_EQ(PixelAt(0, 1.8f), kGreen);
  // Refills column 0 of row 1 alone, the upper half of the quad.
  texture->SetPixels(0, 1, 1, 1, std::array{kRed});
  EXPECT_EQ(PixelAt(0, 1.8f), kRed);
}

// A file's pixels go once the drawing context has them, and its bytes give them again when they
// are read or a new context needs them. An atlas page, filled piece by piece, keeps its own.
TEST_F(DrawingTest, AFileTextureLetsItsPixelsGoOnceSentAndTheAtlasKeepsItsOwn) {
  ASSERT_TRUE((Picture{8, 8, std::vector(64, kRed)}.SavePng(files.Path() / "Red.png")));
  const auto texture = Resources::Load<Texture>("Red");
  EXPECT_EQ(texture->Pixels().At(7, 7), kRed);
  texture->Prepare();
  EXPECT_EQ(texture->PixelBytes(), 0);
  EXPECT_EQ(texture->Pixels().At(0, 0), kRed);

  // A new engine brings a new drawing context. The texture outlives the old one and has to send
  // its pixels again, got from the file's bytes.
  Start(false);
  AddFlatCamera();
  AddShape("Quad", kZero, kWhite).OwnMaterial().SetTexture("_MainTex", texture);
  EXPECT_EQ(PixelAt(0, 0), kRed);
  EXPECT_EQ(texture->PixelBytes(), 0);
  EXPECT_EQ(texture->Size(), Vec2(8));

  const AtlasRegion region = Atlas::Obtain({Atlas::SourceOf("Red piece"), 1}, [] {
    return Atlas::Drawing{Picture{2, 2, std::vector(4, kRed)}};
  });
  ASSERT_TRUE(region.texture);
  region.texture->Prepare();
  // Four bytes a pixel for the whole page, not for the 2 by 2 piece alone.
  EXPECT_EQ(region.texture->PixelBytes(), region.texture->Width() * region.texture->Height() * 4);
}

TEST_F(DrawingTest, GreyCoversItsOwnCameraOnlyAndCostsNothingWhileOff) {
  Camera& main = AddFlatCamera();
  main.cullingMask = LayerMask::Of({"Default"});
  Camera& over = AddFlatCamera("");
  over.depth = 1;
  // Clears depth alone, so the main camera's picture stays beneath this one's.
  over.clear = Camera::Clear::Depth;
  over.cullingMask = LayerMask::Of({"Stage"});
  AddShape("Quad", {-5, 0, 0}, {1, 0, 0, 1});
  AddShape("Quad", {5, 0, 0}, {0, 1, 0, 1}).Object().SetLayer(Layers::Index("Stage"));
  AddShape("Quad", {500, 0, 0}, kWhite);

  EXPECT_EQ(PixelAt(-5, 0), kRed);
  const DrawCounts plain = Graphics::Counts();
  EXPECT_EQ(plain.draws, 4) << "two shapes in view, and each camera's picture";

  auto* grey = main.Object().AddComponent<GrayscaleEffect>();
  // Red weighs 0.299 in the grey: 255 * 0.299 is about 76.
  EXPECT_EQ(PixelAt(-5, 0), (Color32{76, 76, 76, 255}));
  EXPECT_EQ(PixelAt(5, 0), kGreen);
  grey->SetEnabled(false);
  EXPECT_EQ(PixelAt(-5, 0), kRed);
  EXPECT_EQ(Graphics::Counts().draws, plain.draws);
}

TEST_F(DrawingTest, ALowerResolutionMovesNothing) {
  AddFlatCamera();
  AddShape("Quad", {8, 4, 0}, {1, 0, 0, 1});
  // Multiplied before it is divided, since 6 / 10 is 0 in whole numbers.
  Screen::SetResolution(kWidth * 6 / 10, kHeight * 6 / 10);
  EXPECT_EQ(Screen::Size(), Vec2(kWidth, kHeight));
  // The quad's right edge is at 8 + 2 = 10, so the samples lie half a unit, 5 pixels, to either
  // side.
  EXPECT_EQ(PixelAt(9.5f, 5.5f), kRed);
  EXPECT_EQ(PixelAt(10.5f, 5.5f), kBlue);
}

TEST_F(DrawingTest, ACameraDrawsIntoATexture) {
  AddFlatCamera().cullingMask = LayerMask::Of({"Default"});
  Camera& aside = AddFlatCamera("");
  // Drawn before the main camera, so that the texture is filled by the time the quad shows it.
  aside.depth = -1;
  aside.cullingMask = LayerMask::Of({"Stage"});
  aside.backgroundColor = {0, 1, 0, 1};
  aside.targetTexture = std::make_shared<RenderTexture>(32, 32);
  AddShape("Cube", {0, 5, 0}, {1, 0, 0, 1}).Object().SetLayer(Layers::Index("Stage"));
  AddShape("Quad", kZero, kWhite).OwnMaterial().SetTexture("_MainTex", aside.targetTexture);

  // The texture's 18 units are squeezed onto a quad 4 high, so y = 1.1 shows 1.1 * 4.5 = 4.95,
  // within the cube that spans 3 to 7.
  EXPECT_EQ(PixelAt(0, 1.1f), kRed);
  EXPECT_EQ(PixelAt(0, -1.1f), kGreen);
}

TEST_F(DrawingTest, TrailsAndDebugShapesComeAndGo) {
  AddFlatCamera();
  auto& trail = *Make(R"({"components": {"TrailRenderer": {"time": 1, "startWidth": 2,
      "endWidth": 2, "startColor": "#FF0000", "endColor": "#FF0000"}}})")
                     .GetComponent<TrailRenderer>();
  for (const float x : {-6, 0, 6}) {
    trail.GetTransform().SetPosition({x, 0, 0});
    Step();
  }
  // The box lasts until the next step: the two pixels below are read before it, and the last check
  // finds the box gone.
  DebugDraw::Box({0, 5, 0}, kOne, {0, 1, 0, 1});
  EXPECT_EQ(PixelAt(-3, 0), kRed);
  EXPECT_EQ(PixelAt(0, 5), kGreen);

  trail.SetTrailTime(-1);
  Step();
  EXPECT_EQ(PixelAt(-3, 0), kBlue);
  EXPECT_EQ(PixelAt(0, 5), kBlue);
}

// Notes, frame by frame, all that game code can learn from animation and particles.
TEST_F(RenderTest, TheShowcaseRunsAlikeWithAndWithoutAWindow) {
  const auto run = [this](bool headless) {
    Start(headless, 4);
    Resources::Mount("tests/engine/render/resources");
    Scene::Load("Showcase");
    Step();
    Animator& animator = *Scene::Find("Hero")->GetComponentInChildren<Animator>();
    ParticleSystem& burst = *Scene::Find("Burst")->GetComponent<ParticleSystem>();
    const Transform& comet = Scene::Find("Carousel/Comet")->GetTransform();

    std::vector<std::string> notes;
    for (int frame = 0; frame < 30; ++frame) {
      if (frame == 2) animator.SetInteger("State", 3);
      Step();
      const AnimatorStateInfo state = animator.CurrentState();
      // fmt writes a float with as many digits as tell it from its neighbours, so equal text means
      // equal values, not close ones.
      notes.push_back(fmt::format("{} {} {} {} {}", state.name, state.normalizedTime,
                                  burst.IsAlive(), burst.PlayTime(), comet.Position().x));
      // Only the run with a window takes a picture, so the comparison also shows that drawing
      // leaves the simulation as it was.
      if (frame != 6 || headless) continue;
      const Picture picture = Compositor::Screenshot();
      EXPECT_GT(Graphics::Counts().triangles, 1000);
      if (const char* folder = std::getenv("KORVANE_SHOTS")) {
        picture.SavePng(std::filesystem::path(folder) / "showcase.png");
      }
    }
    EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
    return notes;
  };
  const std::vector<std::string> headless = run(true);
  // Two runs in which nothing moved would also agree; this rules that out.
  EXPECT_NE(headless.front(), headless.back());
  EXPECT_EQ(headless, run(false));
}

}  // namespace
}  // namespace kv

/*
 * Tests the small helpers around the game: camera shakes and queries, greying, reply callbacks, a
 * clock that can pause, an object pool, a trace file, INI files and records uploaded to a tool
 * server. Each test gets a reset runtime and a temporary folder from the fixture. Where time
 * matters, the test drives frames by hand or supplies the clock, so results do not depend on real
 * time. File helpers are judged by the exact bytes they leave in the folder.
 */
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "foundation/data_test.h"
#include "foundation/dev/debug_text.h"
#include "foundation/dev/ini_parser.h"
#include "foundation/dev/scene_helpers.h"
#include "foundation/dev/vex_custom_time.h"
#include "foundation/dev/vex_object_manager.h"
#include "foundation/dev/xml_data.h"
#include "foundation/model/reply_callback.h"
#include "foundation/util/bit_field.h"
#include "foundation/util/vex_utility.h"
#include "foundation/util/zun_extension_method.h"

namespace kv {
namespace {

using HelpersTest = DataTest;

// The second argument is a mask, not a bit number, and all of its bits must be set: 6 is 110 in
// binary, which holds 010 but not 011. An empty mask always passes.
static_assert(BitField::BitCheck(6, 2) && !BitField::BitCheck(6, 3) && BitField::BitCheck(6, 0));
// 4 with 3 added is 7, and without 1 it is 6.
static_assert(BitField::Remove(BitField::Add(4u, 3), 1) == 6);

// The tag is what lets the camera queries find this camera as the main one.
Camera& MakeCamera(Vec3 position) {
  GameObject* object = GameObject::Create("Camera");
  object->SetTag("MainCamera");
  object->GetTransform().SetLocalPosition(position);
  return *object->AddComponent<Camera>();
}

TEST_F(HelpersTest, OverlappingShakesLeaveTheCameraWhereItWas) {
  const Vec3 home(1, 2, 3);
  Camera& camera = MakeCamera(home);
  ZunExtensionMethod::Shake(camera, 1, 5);
  RunFor(0.1f);
  // The second shake starts while the first still has 0.9 seconds to go. It has to take over
  // completely: only y may differ from home, by at most its strength of 0.5, with nothing of the
  // first left in x or z.
  ZunExtensionMethod::ShakeY(camera, 0.25f, 0.5f);
  RunFor(0.1f);
  const Vec3 offset = camera.GetTransform().LocalPosition() - home;
  EXPECT_EQ(Flat(offset), kZero);
  EXPECT_THAT(std::abs(offset.y), testing::AllOf(testing::Gt(0), testing::Le(0.5f)));
  // Brings the second shake to 0.5 seconds, past its 0.25. The first would have lasted a whole
  // second, so being home now also shows that it does not go on afterwards.
  for (int frame = 0; frame < 4; ++frame) RunFor(0.1f);
  EXPECT_EQ(camera.GetTransform().LocalPosition(), home);

  camera.GetTransform().SetLocalPosition(kZero);
  // The camera has moved since, so a shake of no length must neither displace it nor bring it back
  // to the old home.
  ZunExtensionMethod::Shake(camera, 0, 5);
  EXPECT_EQ(camera.GetTransform().LocalPosition(), kZero);
}

TEST_F(HelpersTest, AShakeCutOffWithItsCameraDoesNotMoveTheNextOne) {
  Camera& old = MakeCamera({50, 50, 50});
  ZunExtensionMethod::Shake(old, 9, 1);
  // The shake has 9 seconds to run and never gets to put its camera back.
  old.Object().Destroy();
  RunFor(0.1f);

  Camera& next = MakeCamera(kZero);
  ZunExtensionMethod::ShakeX(next, 1, 1, 5);
  RunFor(0.1f);
  // A resting place left over from the old camera would show here as 50, 50, 50.
  EXPECT_EQ(next.GetTransform().LocalPosition(), kZero);
}

TEST_F(HelpersTest, CameraQueriesUseTheMainCamera) {
  // There is no camera yet, so the position comes back unchanged.
  EXPECT_EQ(VexUtility::TowardsCamera(kOne, 2), kOne);
  MakeCamera({0, 0, -10});
  // The camera is 10 units away along negative z, and the point moves 2 units towards it.
  EXPECT_EQ(VexUtility::TowardsCamera(kZero, 2), Vec3(0, 0, -2));
  // Being 5000 units ahead does not hide a point, but 7 units up at a distance of 10 is outside
  // the view.
  EXPECT_TRUE(VexUtility::IsPositionVisibleToCamera({1, 1, 5000}));
  EXPECT_FALSE(VexUtility::IsPositionVisibleToCamera({0, 7, 0}));
}

TEST_F(HelpersTest, GreyingReachesActiveDescendantsOnly) {
  GameObject* root = GameObject::Create("Root");
  // A grandchild, so the greying has to go deeper than the direct children.
  Image* shown =
      GameObject::Create("Shown", GameObject::Create("Row", root))->AddComponent<Image>();
  Image* hidden = GameObject::Create("Hidden", root)->AddComponent<Image>();
  hidden->SetActive(false);
  ZunExtensionMethod::SetInteractalbeWithGrayscaleWithChild(*root, false);
  EXPECT_EQ(shown->GetMaterial()->GetFloat("_GrayscaleAmount"), 1);
  // No material was ever made for the inactive image, so the greying passed it by.
  EXPECT_EQ(hidden->GetMaterial(), nullptr);
}

TEST_F(HelpersTest, AReplyCallbackIsSkippedOnceItsOwnerIsGone) {
  Component* owner = GameObject::Create("Screen")->AddComponent<VexTransition>();
  int calls = 0;
  const ReplyCallback callback(owner, [&](int, const Json&) { ++calls; });
  callback(200, {});
  owner->Object().Destroy();
  // A frame of no length lets the destruction finish before the second reply comes.
  RunFor(0);
  callback(200, {});
  EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, TheCustomClockIgnoresAStrayResumeAndASecondPause) {
  double seconds = 100;
  VexCustomTime clock([&] { return seconds; });
  clock.Resume();
  seconds += 1;
  clock.ChangeSpeed(2);
  clock.Pause();
  clock.Pause();
  seconds += 50;
  clock.Resume();
  seconds += 3;
  // The stray resume changes nothing. One second at speed 1 gives 1, the 50 paused seconds give
  // nothing, and 3 seconds at speed 2 give 6, which makes 7.
  EXPECT_EQ(clock.TimeSinceFromStart(), 7);
}

TEST_F(HelpersTest, ThePoolReusesItsLowestSlotAndIgnoresASecondDispose) {
  // The count is 1 while an item is handed out and 0 once it is back, so a doubled or missing call
  // shows.
  struct Item {
    int uses = 0;
    void OnInit() { ++uses; }
    void OnDestroy() { --uses; }
  };
  VexObjectManager<Item> pool;
  Item* first = pool.Get();
  // Get returns null when the pool is full, which ends the loop.
  while (pool.Get()) {
  }
  EXPECT_EQ(pool.TotalUsedCount(), 2000);
  Item stranger;
  // Of these three only the first counts: the second finds the item already free, and the stranger
  // does not belong to the pool.
  for (Item* item : {first, first, &stranger}) pool.Dispose(item);
  EXPECT_EQ(pool.TotalUsedCount(), 1999);
  EXPECT_EQ(pool.Get(), first);
  // Init, destroy and init again make 1; a destroy for the second dispose would have left 0.
  EXPECT_EQ(first->uses, 1);
}

TEST_F(HelpersTest, TheTraceIsWrittenOnceToAFileNamedAfterTheTime) {
  Runtime::SetDataDir(folder.Path());
  // A fixed time and the default zone make the file name predictable.
  WallClock::SetSource([] { return DateTime::FromUtc({2027, 1, 2, 3, 4, 5}); });
  WallClock::SetZone({});
  VexDebugTracer::AddLog(VexTempString::FastMakeString("step {0}", 1));
  // Printing must not empty the trace, since the file below still has to contain the step. Writing
  // does empty it, so the last call adds nothing.
  VexDebugTracer::PrintLog();
  VexDebugTracer::WriteLogFile("end");
  VexDebugTracer::WriteLogFile("nothing new");
  EXPECT_EQ(ReadFile(folder.Path() / "Logs/20270102_030405_Linux.txt"), "step 1\nend\n");
}

TEST_F(HelpersTest, AnIniFileKeepsItsCommentsAndOrderWhenRewritten) {
  folder.Write("a.ini",
               "loose=1\n[A]\n; note\nx = 1\nx = 2\ny=old\nz=gone\n[B]\nb=1\n[A]\nw=ignored\n");
  INIParser ini;
  ini.Open(folder.Path() / "a.ini");
  // Of two equal keys the first is read, and of two equal sections too, which is why w does not
  // exist below. Both repeats are still kept when the file is rewritten.
  EXPECT_EQ(ini.ReadValue("A", "x", 0), 1);
  // A text that is no number gives the default.
  EXPECT_EQ(ini.ReadValue("A", "y", 7.5), 7.5);
  EXPECT_FALSE(ini.IsKeyExists("A", "w"));

  ini.WriteValue("A", "y", "new");
  ini.WriteValue("A", "added", true);
  ini.WriteValue("C", "bytes", INIParser::Bytes{0, 0xab});
  // A line break in a value would start a section of its own in the file, so the value is not
  // written at all.
  ini.WriteValue("C", "forged", "1\n[D]");
  ini.KeyDelete("A", "z");
  ini.SectionDelete("B");
  // Close writes the changes back. New keys go to the end of their section, the first of that
  // name, and a new section goes to the end of the file.
  ini.Close();
  EXPECT_EQ(
      ReadFile(folder.Path() / "a.ini"),
      "loose=1\n[A]\n; note\nx = 1\nx = 2\ny=new\nadded=1\n[A]\nw=ignored\n[C]\nbytes=00ab\n");
  ini.Open(folder.Path() / "a.ini");
  EXPECT_THAT(ini.ReadValue("C", "bytes", INIParser::Bytes()), testing::ElementsAre(0, 0xab));
}

TEST_F(HelpersTest, AnIniResourceIsCopiedIntoTheDataFolderAndNoFurther) {
  Runtime::SetDataDir(folder.Path() / "player");
  folder.Write("Config/tuning.txt", "[A]\nx=1\n");
  INIParser ini;
  ini.OpenResource("Config/tuning");
  // Reads 1 from the resource and writes 2 to the copy in the data folder.
  ini.WriteValue("A", "x", ini.ReadValue("A", "x", 0) + 1);
  ini.Close();
  // Only the last part of the path names the copy, so the dots cannot lead out of the data folder,
  // and the 2 written above is found again.
  ini.OpenResource("../../tuning");
  EXPECT_EQ(ini.FileName(), folder.Path() / "player/tuning");
  EXPECT_EQ(ini.ReadValue("A", "x", 0), 2);
}

// Keeps the posts it gets and answers each at the first poll with whatever response the test had
// set when the post was made.
class ToolServer final : public HttpClient {
 public:
  std::vector<HttpPost> posts;
  HttpResponse response;

  std::unique_ptr<HttpTransfer> Post(HttpPost post) override {
    struct Answered final : HttpTransfer {
      HttpResponse response;
      // The pointer leads into the transfer, so it is valid only as long as the transfer lives.
      const HttpResponse* Poll() override { return &response; }
    };
    posts.push_back(std::move(post));
    auto transfer = std::make_unique<Answered>();
    transfer->response = response;
    return transfer;
  }
};

TEST_F(HelpersTest, ARecordIsSavedOnlyAfterItsUploadHasSucceeded) {
  const auto server = std::make_shared<ToolServer>();
  const Vec3 point(1, 2.5f, 3);
  Http::SetClient(server);
  XmlData::SetSourceFolder(folder.Path());
  XmlData::SetToolServer("");
  // Without a server address the upload fails before anything is sent.
  EXPECT_FALSE(XmlData::Upload("Point", point));
  EXPECT_TRUE(server->posts.empty());

  XmlData::SetToolServer("https://tools.test");
  server->response.isHttpError = true;
  EXPECT_FALSE(XmlData::Upload("Point", point));
  // The refused upload must leave no file, or the local record would be ahead of the server's.
  EXPECT_EQ(XmlData::Load<Vec3>("Point"), std::nullopt);

  server->response = {};
  EXPECT_TRUE(XmlData::Upload("Point", point));
  EXPECT_EQ(server->posts.back().url, "https://tools.test/TOOL/json/equipment");
  EXPECT_EQ(server->posts.back().body, R"({"x":1,"y":2.5,"z":3})");
  // The file holds exactly the bytes that were sent.
  EXPECT_EQ(ReadFile(folder.Path() / "Point.json"), server->posts.back().body);
  EXPECT_EQ(XmlData::Load<Vec3>("Point"), point);
}

}  // namespace
}  // namespace kv

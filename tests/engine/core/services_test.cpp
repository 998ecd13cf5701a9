/*
 * Checks the engine's services by what a caller can observe: formatted text, dates, rotations,
 * settings files, damaged-file copies, the log and the resource cache. Cases that need an engine
 * use CoreTest, whose Step() also saves changed settings and delivers log messages from other
 * threads. Failures are provoked for real, with broken JSON, closed folders and exhausted file
 * descriptors, and then checked through returned values, the files on disk and the count of logged
 * errors.
 */
#include <unistd.h>

#include <thread>

#include "engine/core/core_test.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/template.h"
#include "engine/render/shader.h"
#include "support/failing_disk.h"

namespace kv {
namespace {

TEST(FormatTest, Patterns) {
  // Rounding works on the decimal digits a float shows, with halves going away from zero: 2.675f
  // lies just below 2.675 in binary and still gives 2.68. A value that rounds to zero loses its
  // minus sign. A pattern with a missing argument or an open brace comes back unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{0:N0}", -1234567), "-1,234,567"},
      {Format("{0:#,#0}", 999.5f), "1,000"},
      {Format("{0:00}:{1:00}", 3, 125), "03:125"},
      {Format("{0:0.00} {1:0.0}", 2.675f, -0.04f), "2.68 0.0"},
      {Format("{0:0.##} {1:0.#}", 1.5f, 2.0f), "1.5 2"},
      {Format("[{0:##,##.#}] {1:##.#}", 0, 0.5f), "[] .5"},
      {Format("{0:0} {1:0}", 2.5, -2.5), "3 -3"},
      {Format("{0} {1} {2} {3}", 0.1f, 1.0f / 3, 100.0f, true), "0.1 0.3333333 100 True"},
      {Format("{{{0}}}", "x"), "{x}"},
      {Format("{0} {1}", 1), "{0} {1}"},
      {Format("{0", 1), "{0"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(CoreTest, DatesParseExactlyAndShowInLocalTime) {
  const std::optional<DateTime> date = DateTime::ParseUtc("2024-02-29T23:30:00.250Z");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->milliseconds, 1'709'249'400'250);
  WallClock::SetZone(TimeSpan::FromSeconds(3600));
  // One hour east of UTC, 23:30 on the leap day is already 00:30 on the first of March.
  EXPECT_EQ(ToText(*date, "yyyy/MM/dd"), "2024/03/01");
  // A leap day in a common year, hour 24, missing milliseconds and empty text are refused, not
  // adjusted to a near date.
  for (const char* text :
       {"2023-02-29T00:00:00.000Z", "2024-01-01T24:00:00.000Z", "2024-01-01T00:00:00Z", ""}) {
    EXPECT_FALSE(DateTime::ParseUtc(text)) << text;
  }
}

TEST(MathTest, RotationsFollowTheLeftHandedRules) {
  EXPECT_TRUE(SamePosition(AngleAxis(90, kUp) * kForward, kRight));
  // Opposite directions leave the axis open, since any perpendicular one would do; keeping up in
  // place means the turn is made about up.
  EXPECT_TRUE(SamePosition(FromToRotation(kForward, -kForward) * kUp, kUp));
  EXPECT_TRUE(SamePosition(LookRotation(kRight) * kRight, -kForward));
  EXPECT_LT(Distance(ToEuler(Euler(50, 200, 10)), Vec3(50, 200, 10)), 1e-3f);
  // From 350 to 10 degrees the halfway point is 0, by the short way round, and not 180.
  EXPECT_LT(Angle(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f) * kForward, kForward), 0.1f);
  // Too short a vector has no usable direction and gives zero.
  EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), kZero);
}

TEST_F(CoreTest, SettingsPersistUnasked) {
  const std::filesystem::path file = files.Path() / "settings.json";
  Settings::Open(file);
  Settings::SetInt("rate", 45);
  // No save is asked for; the step writes the change, and opening the file again proves it reached
  // the disk.
  Step();
  Settings::Open(file);
  EXPECT_EQ(Settings::GetInt("rate"), 45);
  // The key exists but holds a number, so asking for text gives the fallback.
  EXPECT_EQ(Settings::GetText("rate", "none"), "none");
}

TEST_F(CoreTest, EachDamagedSettingsFileIsKeptAsideAndTheLogSaysTheDefaultsServe) {
  const std::filesystem::path file = files.Path() / "settings.json";
  std::vector<std::string> logged;
  Log::SetHandler([&](const LogMessage& message) {
    // Keeps only messages that name this file, so other log lines can't upset the count below.
    if (message.text.find(file.string()) != std::string::npos) logged.push_back(message.text);
  });
  // The first is cut off in the middle; the second is valid JSON but not an object, and counts as
  // damage too.
  const std::string damages[] = {"{\"rate\": 4", "[45]"};
  for (const std::string& damage : damages) {
    files.Write("settings.json", damage);
    Settings::Open(file);
    EXPECT_FALSE(Settings::Has("rate"));
    Settings::SetInt("rate", 30);
    // Saves a good file in the place of the damaged one, which the next pass then overwrites with
    // its own damage.
    Step();
  }
  Log::SetHandler(nullptr);
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), damages[0]) << "the first copy is not replaced";
  EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), damages[1]);
  Settings::Open(file);
  EXPECT_EQ(Settings::GetInt("rate"), 30);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_THAT(logged[1], testing::AllOf(testing::HasSubstr(file.string() + " cannot be read"),
                                        testing::HasSubstr("defaults"),
                                        testing::HasSubstr(file.string() + ".damaged-2")));
}

// A folder in the file's place cannot be read, by its owner or by anyone: that is no damage.
TEST_F(CoreTest, ASettingsFileThatCannotBeReadIsLeftAsItIsAndToldAsUnsaved) {
  const std::filesystem::path file = files.Path() / "settings.json";
  std::filesystem::create_directory(file);
  Settings::Open(file);
  Settings::SetInt("rate", 30);
  Step();
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
  // The unreadable file shows up only as a save failure. Taking that report also clears it, so the
  // second call below returns nothing.
  EXPECT_FALSE(Settings::TakeDamage());
  const std::optional<Settings::SaveFailure> unsaved = Settings::TakeSaveFailure();
  ASSERT_TRUE(unsaved);
  EXPECT_EQ(unsaved->file, file);
  EXPECT_THAT(unsaved->reason, testing::HasSubstr("cannot be read"));
  EXPECT_FALSE(Settings::TakeSaveFailure()) << "told once a run";
  EXPECT_EQ(Settings::GetInt("rate"), 30) << "kept for the run";
}

// A damaged file that stays where it is, as its folder will not take the copy, keeps every change
// of the run off the disk: that is told as well as the damage.
TEST_F(CoreTest, ADamagedSettingsFileThatCannotBeSetAsideIsToldAsUnsavedToo) {
  const std::filesystem::path folder = files.Path() / "closed";
  const std::filesystem::path file = folder / "settings.json";
  files.Write("closed/settings.json", "{\"rate\": 4");
  // Without write permission the folder refuses the rename, while the file inside can still be
  // opened and read.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Some users, such as root, pass the permission check anyway, and then the failure can't be
  // provoked. The permissions are put back before skipping.
  if (access(folder.c_str(), W_OK) == 0) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    GTEST_SKIP() << "this user writes into any folder";
  }
  Settings::Open(file);
  Settings::SetInt("rate", 30);
  Step();
  // Restored before the checks, since a failing ASSERT returns at once and would leave behind a
  // folder whose contents can't be deleted.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_EQ(Settings::TakeDamage(), file);
  const std::optional<Settings::SaveFailure> unsaved = Settings::TakeSaveFailure();
  ASSERT_TRUE(unsaved);
  EXPECT_EQ(unsaved->file, file);
  EXPECT_THAT(unsaved->reason, testing::HasSubstr("cannot be set aside"));
  EXPECT_EQ(ReadFile(file), "{\"rate\": 4") << "nothing is written over it";
}

TEST(FilesTest, ADamagedFileIsSetAsideAfterItsEarlierCopiesAndNeverOverThem) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "accounts.json";
  const std::pair<std::string, std::string> copies[] = {{"first", "accounts.json.damaged"},
                                                        {"second", "accounts.json.damaged-2"},
                                                        {"third", "accounts.json.damaged-3"}};
  for (const auto& [bytes, aside] : copies) {
    folder.Write("accounts.json", bytes);
    // AsidePath only names the next free place, so it has to be asked before SetAside takes that
    // place.
    EXPECT_EQ(AsidePath(file), folder.Path() / aside) << "named before it is moved";
    std::error_code error;
    EXPECT_EQ(SetAside(file, error), folder.Path() / aside);
    EXPECT_FALSE(error) << error.message();
  }
  // Read again after the last move, to show that later copies left the earlier ones as they were.
  for (const auto& [bytes, aside] : copies) EXPECT_EQ(ReadFile(folder.Path() / aside), bytes);
  std::error_code error;
  EXPECT_EQ(SetAside(file, error), std::filesystem::path());
  EXPECT_TRUE(error) << "nothing is left to move";
}

TEST_F(CoreTest, ASettingThatCannotBeSavedWaitsForTheNextSaveAndIsReportedOnce) {
  // A file where the folder should be makes every write fail, as a full disk would.
  files.Write("blocked", "");
  const std::filesystem::path file = files.Path() / "blocked" / "settings.json";
  Settings::Open(file);
  Settings::SetInt("rate", 30);
  Step(3);
  // Three frames pass with the change unsaved, yet only one error is logged.
  EXPECT_EQ(Log::ErrorCount(), 1);

  std::filesystem::remove(files.Path() / "blocked");
  // With the obstacle gone the pending change is written without another SetInt, and the missing
  // folder is created on the way.
  Step();
  Settings::Open(file);
  EXPECT_EQ(Settings::GetInt("rate"), 30);
  EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(CoreTest, TheLogHandlerRunsOnTheMainThreadAndDoesNotRecurse) {
  std::vector<std::string> seen;
  Log::SetHandler([&](const LogMessage& message) {
    seen.push_back(message.text);
    EXPECT_THAT(message.callSite, testing::StartsWith("services_test.cpp:"));
    // Logging from inside the handler must not call the handler again: the list checked below
    // holds no "echo".
    Log::Info("echo");
  });
  std::thread([] { Log::Info("from {}", "afar"); }).join();
  // The other thread has finished, but its message waits until the step delivers it on this
  // thread.
  EXPECT_TRUE(seen.empty());
  Step();
  EXPECT_THAT(seen, testing::ElementsAre("from afar"));
  // The handler refers to the local list, and the fixture's engine outlives this function.
  Log::SetHandler(nullptr);
}

struct Note {
  static constexpr std::string_view kExtensions[] = {".note"};
  // A resource type supplies its extensions and this function. The bytes are taken as they are, so
  // line ends stay "\r\n".
  static std::shared_ptr<Note> Decode(const ResourceFile& file, std::string&) {
    return std::make_shared<Note>(file.bytes);
  }
  std::string text;
};

TEST_F(CoreTest, ResourcesAreSharedUntilUnusedAndStayInsideTheirRoots) {
  files.Write("Notes/A b.note", "a\r\n");
  files.Write("Notes/C.note", "c");
  const auto held = Resources::Request<Note>("Notes/A b").Get();
  // Only a weak pointer is kept, so the cache alone holds this note until UnloadUnused lets it go.
  const std::weak_ptr<Note> dropped = Resources::Load<Note>("Notes/C");
  Resources::UnloadUnused();
  EXPECT_EQ(Resources::Load<Note>("Notes/A b"), held);
  EXPECT_EQ(held->text, "a\r\n");
  EXPECT_TRUE(dropped.expired());

  EXPECT_FALSE(Resources::Load<Note>("Notes/Missing"));
  // The path would lead back to an existing file, but a step upwards is refused. Neither this nor
  // the missing note counts as an error.
  EXPECT_FALSE(Resources::Load<Note>("Notes/../Notes/C"));
  EXPECT_EQ(Log::ErrorCount(), 0);
}

// The file is whole: the system's reason is told, once, and the file is read once it can be.
TEST_F(CoreTest, AFileThatTheSystemWillNotGiveIsToldWithTheSystemsReason) {
  files.Write("Notes/Whole.note", "whole");
  // The expected text is fetched before the descriptors run out.
  const std::string tooMany = std::generic_category().message(EMFILE);
  std::string note;
  std::string shader;
  {
    // Descriptors are exhausted only inside this block, so the loads after it can open the files
    // again.
    const NoFileDescriptorsLeft none;
    EXPECT_FALSE(Resources::Load<Note>("Notes/Whole"));
    EXPECT_FALSE(Resources::Load<Note>("Notes/Whole"));
    note = Resources::Fault<Note>("Notes/Whole");
    shader = Shader::Unusable("UI/Standard");
  }
  EXPECT_THAT(note, testing::AllOf(testing::HasSubstr("Notes/Whole.note cannot be read: "),
                                   testing::EndsWith(tooMany)));
  EXPECT_THAT(shader,
              testing::AllOf(testing::HasSubstr("Shaders/UI/Standard.glsl cannot be read: "),
                             testing::EndsWith(tooMany)));
  EXPECT_EQ(Log::ErrorCount(), 2) << "One error for each file";
  // A longer message that contains a fault already reported is recognised, so a caller can avoid
  // logging the same cause twice.
  EXPECT_TRUE(Resources::RepeatsFault("The note cannot be used: " + note));
  // The failure was not cached: the same name loads as soon as the file can be opened.
  EXPECT_EQ(Resources::Load<Note>("Notes/Whole")->text, "whole");
  EXPECT_EQ(Shader::Unusable("UI/Standard"), "");
}

// Any ".json" file: one kind that is not kept across the reset, and one that is kept but finds
// every file faulty.
struct Page {
  static constexpr std::string_view kExtensions[] = {".json"};
  static std::shared_ptr<Page> Decode(const ResourceFile&, std::string&) {
    return std::make_shared<Page>();
  }
};
struct FaultyPage {
  static constexpr std::string_view kExtensions[] = {".json"};
  static constexpr bool kKeptAcrossReset = true;
  static std::shared_ptr<FaultyPage> Decode(const ResourceFile&, std::string& error) {
    error = "it is never whole";
    return nullptr;
  }
};

TEST(ResourceResetTest, ShippedPlainDataOutlivesTheResetUntilAFolderIsMounted) {
  constexpr std::string_view kShipped = "Prefabs/ETC/Shadow";
  std::weak_ptr<Template> kept;
  std::weak_ptr<Page> dropped;
  // Each pass starts and ends an engine of its own. Only weak pointers cross from one to the next,
  // so a template that survives was held by the cache and not by this test.
  for (int game = 1; game <= 2; ++game) {
    const std::unique_ptr<Engine> engine = Engine::Start({});
    Resources::UnloadUnused();
    const std::shared_ptr<Template> layout = Resources::Load<Template>(kShipped);
    ASSERT_TRUE(layout);
    if (game == 2) {
      EXPECT_EQ(layout, kept.lock()) << "Decoded again";
      EXPECT_TRUE(dropped.expired()) << "A kind that may change outlived the reset";
    }
    kept = layout;
    dropped = Resources::Load<Page>(kShipped);
    EXPECT_FALSE(Resources::Load<FaultyPage>(kShipped));
    // The count is 1 in the second game as well: it starts afresh, and the fault is found and
    // reported anew although the type asks to be kept.
    EXPECT_EQ(Log::ErrorCount(), 1) << "Each game reports a faulty file once";
  }

  TempFolder folder;
  const std::unique_ptr<Engine> engine = Engine::Start({});
  // Mounting a folder may change what a name means, so the kept template has to go and the
  // folder's own file wins over the shipped one.
  Resources::Mount(folder.Path());
  folder.Write(std::string(kShipped) + ".json", R"({"name": "Mine"})");
  EXPECT_EQ(Resources::Load<Template>(kShipped)->Name(), "Mine");
  EXPECT_TRUE(kept.expired());
}

}  // namespace
}  // namespace kv

/*
 * Runs the whole game inside the test process, with its server embedded, and plays it by touch.
 * EnterLobby relies on SignIn and SignIn on Launch, so a test can call whichever takes it far
 * enough. Launch also ends the run before it, and EndRun is where a run's logged errors are held
 * against expectedErrors. The game's wall clock and the server's read the same counter.
 */
#include "play/support/play_test.h"

#include <cstdio>
#include <cstdlib>

#include "app/web_server.h"
#include "battle/presentation/widgets/localize.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/render/screen.h"
#include "lobby/popups/advertisement_card.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/stack/ui_manager.h"
#include "wiring/game.h"

namespace kv {
namespace {

// Without a screenshot folder, Look leaves the last of these in force.
constexpr std::pair<int, int> kScreenShapes[] = {{1024, 768}, {1680, 720}, {1280, 720}};

const char* ScreenshotFolder() { return std::getenv("KORVANE_SCREENSHOTS"); }

void ExpectSoundTexts(const std::string& where) {
  EXPECT_THAT(Driver::TextFaults(), testing::IsEmpty()) << where;
  for (const GameObject* root : Scene::Roots()) {
    // Inactive labels count too, so a missing text shows before its panel has been opened.
    for (const Localize* label : root->GetComponentsInChildren<Localize>(Include::Inactive)) {
      EXPECT_TRUE(label->KeyName().empty() || Localization::Contains(label->KeyName()))
          << where << ": no text for " << label->KeyName();
    }
  }
}

}  // namespace

PlayTest::PlayTest() = default;
PlayTest::~PlayTest() = default;

void PlayTest::TearDown() { EndRun(); }

void PlayTest::EndRun() {
  if (!game) return;
  EXPECT_EQ(Log::ErrorCount(), expectedErrors) << "The last error: " << Log::LastError();
  // Back to 0 for the next run. A test therefore sets its count after Launch, which ends the run
  // before.
  expectedErrors = 0;
  game.reset();
}

void PlayTest::Launch() {
  EndRun();
  GameOptions options;
  options.engine.dataDir = DataFolder();
  options.embedServer = true;
  options.embedded.clock = [this] { return now.load(); };
  options.embedded.seed = 1;
  options.socialPage = "https://community.test";
  if (ScreenshotFolder() || drawn) {
    options.engine.headless = false;
    options.engine.offscreen = options.engine.drawOnDemand = true;
    if (const char* size = std::getenv("KORVANE_SIZE")) {
      // 1024x768 sets both; a value that does not begin with a number leaves the engine's own
      // size.
      std::sscanf(size, "%dx%d", &options.engine.width, &options.engine.height);
    }
  }
  game = Game::Start(options);
  if (!game) std::abort();            // It has logged why, and no step of any test could run.
  if (Runtime::IsQuitting()) return;  // Its server could not start, and it ends with the reason.

  Drive(game->GetEngine());
  WallClock::SetSource([this] { return DateTime::FromUnixSeconds(now); });
  auto client =
      std::make_shared<TestWire>(HttpsOptions{.caFile = game->Server()->CertificatePath()});
  // Taken before the move below, which leaves client empty.
  wire = client.get();
  Http::SetClient(std::move(client));
  if (!Settings::Has("SystemLanguage")) Localization::Singleton().SetLanguage(language);

  game->OpenScene("Title");
  Step();
}

void PlayTest::SignIn() {
  if (!game) Launch();
  WaitForScene("Title");
  WaitFor([] { return IsShown("Terms") || IsShown("Login") || IsShown("Touch"); });
  if (IsShown("Terms")) Tap("Terms/AgreeAll");
  // Tested straight after the tap, so Login has to be up when Tap returns.
  if (IsShown("Login")) Tap("Login/GT");
  WaitUntilTappable("Touch");
}

void PlayTest::EnterLobby() {
  SignIn();
  Tap("Touch");
  WaitForScene("Lobby");
  WaitFor([] { return !IsShown("UIBlocker"); });
  if (TopScreen() == ScreenType::NoticePopup) Tap("NoticePopup/Ok");
  AwaitServer();
}

void PlayTest::AwaitServer() {
  Step();
  // The frame before lets a fresh tap's request start, or the server could look idle too early;
  // the one after lets the game take up the answers.
  WaitFor([] { return WebServer::Singleton().IsIdle(); });
  Step();
}

void PlayTest::WatchAd() {
  WaitUntilTappable("Advertisement/Collect", 2 * AdvertisementCard::kSeconds);
  Tap("Advertisement/Collect");
  Step();
}

void PlayTest::Look(const std::string& name) {
  if (const char* folder = ScreenshotFolder()) {
    Screenshot(std::filesystem::path(folder) / (name + ".png"));
    ExpectSoundTexts(name);
    return;
  }
  for (const auto& [width, height] : kScreenShapes) {
    Screen::Resize(width, height);
    Step();
    ExpectSoundTexts(fmt::format("{} at {}x{}", name, width, height));
  }
}

std::optional<ScreenType> PlayTest::TopScreen() {
  // Calling back() on an empty list would be undefined.
  if (UIManager::IsZeroStackedUI()) return std::nullopt;
  return UIManager::GetCurrentUIList().back().uiType;
}

std::string PlayTest::BoxText() {
  const COMessageBox* box = COMessageBox::Showing();
  // A box with an empty message reads like no box.
  return box ? box->Message() : "";
}

LocalServices& PlayTest::GetServices() const { return game->GetServices(); }

}  // namespace kv

// The game killed at chosen moments, as a phone ends an app whose memory it needs: what the player
// had earned or chosen comes back whole at the next start.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/game_manager.h"
#include "app/web_server.h"
#include "battle/world/game_world.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "play/support/play_test.h"

extern char** environ;

namespace kv {
namespace {

constexpr const char* kFolderVariable = "KORVANE_KILL_FOLDER";
constexpr const char* kPlayerTest = "KillTest.DISABLED_PlaysUntilKilled";
constexpr std::string_view kPhases[] = {"sign-in", "settings", "purchase", "match"};
constexpr int kRuby = 20;  // The price of product 6, 500 coins.

// The two sound switches as they step round: (music, effects) on, on; off, on; off, off; on, off.
// One step is one tap, so a kill leaves either the step saved or the one after it.
int SoundStep() {
  const GameManager& manager = GameManager::Singleton();
  if (manager.SoundBGM()) return manager.SoundFX() ? 0 : 3;
  return manager.SoundFX() ? 1 : 2;
}

// What the playing copy has had confirmed: by the server's replies, and by the settings' save.
struct Journal {
  std::string phase;
  std::string usn;
  int coin = 0;
  int point = 0;
  int sounds = 0;
};

class KillTest : public PlayTest {
 protected:
  static Info::My& Me() { return Info::My::Singleton(); }

  void UseFolder(const std::filesystem::path& folder) {
    journalFile = folder / "journal.json";
    dataFolder = folder / "data";
  }

  Journal ReadJournal() const {
    const Json json = ParseJson(ReadFile(journalFile).value_or("{}")).value_or(Json::object());
    return {.phase = json.value("phase", ""),
            .usn = json.value("usn", ""),
            .coin = json.value("coin", 0),
            .point = json.value("point", 0),
            .sounds = json.value("sounds", 0)};
  }

  void Write(const Journal& journal) const {
    const Json json = {{"phase", journal.phase},
                       {"usn", journal.usn},
                       {"coin", journal.coin},
                       {"point", journal.point},
                       {"sounds", journal.sounds}};
    WriteFile(journalFile, json.dump(), Durability::Cached);
  }

  void Begin(Journal& journal, std::string_view phase) const {
    journal.phase = phase;
    Write(journal);
  }

  void Confirm(Journal& journal) const {
    journal.coin = Me().coin;
    journal.point = Me().point;
    Write(journal);
  }

  // Another copy of this program, playing in the same folder until it is killed.
  pid_t StartPlayer(const std::filesystem::path& folder, const std::filesystem::path& log) const {
    const std::string program = ProgramFile().string();
    std::string filter = std::string("--gtest_filter=") + kPlayerTest;
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* arguments[] = {const_cast<char*>(program.c_str()), filter.data(), disabled.data(),
                         nullptr};
    setenv(kFolderVariable, folder.c_str(), 1);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    unsetenv(kFolderVariable);
    return failure == 0 ? child : 0;
  }

  std::filesystem::path journalFile;
};

// Run by the test below, in a process of its own.
TEST_F(KillTest, DISABLED_PlaysUntilKilled) {
  const char* folder = std::getenv(kFolderVariable);
  ASSERT_NE(folder, nullptr);
  UseFolder(folder);
  Journal journal = ReadJournal();
  Launch();
  Begin(journal, "sign-in");
  EnterLobby();
  journal.usn = WebServer::Singleton().usn;
  Confirm(journal);

  for (Random random(journal.coin);;) {
    Begin(journal, "settings");
    Tap("TopUI/Menu");
    const std::string row = journal.sounds % 2 == 0 ? "Music" : "Effect";
    Tap(row + (IsShown(row + "/On") ? "/On" : "/Off"));
    Step();  // The settings are saved at the end of a frame.
    journal.sounds = SoundStep();
    Confirm(journal);
    Tap("TopUI/Back");

    Begin(journal, "purchase");
    Tap("Home/Shop");
    if (Me().ruby >= kRuby) {
      WaitFor([] { return !IsShown("UIBlocker"); });
      Tap("Product6");
      Tap("ShopBuyPopup/Ok");
      AwaitServer();
      Confirm(journal);
      WaitUntilTappable("RewardBox/Touch");
      Tap("RewardBox/Touch");
    }
    PressBack();

    Begin(journal, "match");
    Tap("Start/Other");
    WaitForScene("Arena");
    WaitFor([] { return GameWorld::Singleton() != nullptr; });
    StepSeconds(random.Range(1.0f, 20.0f));
    Info::Game::Singleton().result = {.win = random.Range(0, 2) == 0, .kill = 2};
    WebServer::Singleton().GameFinish();
    AwaitServer();
    Confirm(journal);
    GameManager::Singleton().ReturnToLobby();
    WaitForScene("Lobby");
    WaitFor([] { return !IsShown("UIBlocker"); });
  }
}

TEST_F(KillTest, TheAccountAndTheSettingsSurviveAKillInEveryPhase) {
  const TempFolder folder;
  UseFolder(folder.Path());
  Random random(11);
  std::map<std::string, int> hits;
  for (int round = 0; round < 3 * static_cast<int>(std::size(kPhases)); ++round) {
    const std::string_view phase = kPhases[round % std::size(kPhases)];
    SCOPED_TRACE(fmt::format("killed in {} ({})", phase, round));
    const std::filesystem::path log = folder.Path() / fmt::format("player{}.log", round);
    const pid_t player = StartPlayer(folder.Path(), log);
    ASSERT_NE(player, 0);

    // Killed a moment into the phase, which may by then have given way to the next.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    int status = 0;
    while (ReadJournal().phase != phase && std::chrono::steady_clock::now() < patience &&
           waitpid(player, &status, WNOHANG) == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
    kill(player, SIGKILL);
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "The player ended by itself:\n" << *ReadFile(log);

    const Journal journal = ReadJournal();
    ++hits[journal.phase];
    Launch();
    EnterLobby();
    if (!journal.usn.empty()) {
      EXPECT_EQ(WebServer::Singleton().usn, journal.usn) << "a new account replaced the old";
    }
    EXPECT_GE(Me().coin, journal.coin);
    EXPECT_GE(Me().point, journal.point);
    EXPECT_TRUE(SoundStep() == journal.sounds || SoundStep() == (journal.sounds + 1) % 4)
        << SoundStep() << " after " << journal.sounds;
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder)) {
      EXPECT_NE(file.path().extension(), ".damaged") << file.path();
    }
    EndRun();
  }
  for (const auto& [phase, count] : hits)
    std::printf("Killed %d times in %s\n", count, phase.c_str());
}

}  // namespace
}  // namespace kv

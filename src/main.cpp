// The game's program: reads the options and starts the game.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/command_line.h"
#include "engine/core/folder_claim.h"
#include "engine/core/scene.h"
#include "engine/net/https_client.h"
#include "foundation/tables/text_parsing.h"
#include "wiring/game.h"

namespace kv {
namespace {

constexpr const char* kFirstScene = "Title";
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// The command line's values as plain text, not yet checked. An empty text means that the option
// was not given; the scene and the size start with defaults instead.
struct Arguments {
  std::string dataDir;
  std::string server;
  std::string caFile;
  std::string socialPage;
  std::string scene = kFirstScene;
  std::string size = "1280x720";
};

std::string DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative path here is passed over, and HOME is used instead. With neither, the result is
  // empty, which ReadOptions reports as a fault.
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/korvane";
  const char* home = std::getenv("HOME");
  return home && home[0] != '\0' ? std::string(home) + "/.local/share/korvane" : "";
}

bool ReadSize(std::string_view text, EngineOptions& engine) {
  const std::vector<std::string_view> sides = TextParsing::Split(text, 'x');
  if (sides.size() != 2) return false;
  // A side that is no number becomes 0 and so fails the lower limit below: "1280xab" gives 1280
  // and 0, and is refused.
  engine.width = TextParsing::ParseNumber<int>(sides[0]).value_or(0);
  engine.height = TextParsing::ParseNumber<int>(sides[1]).value_or(0);
  // Testing the smaller side against the lower limit and the larger against the upper one covers
  // both sides. For 1280x720 that is 720 against 240 and 1280 against 8192.
  return std::min(engine.width, engine.height) >= kSmallestSide &&
         std::max(engine.width, engine.height) <= kLargestSide;
}

// Gives what is wrong with the arguments, or the empty text.
std::string ReadOptions(const Arguments& arguments, GameOptions& options) {
  options.engine.title = "Korvane";
  options.engine.headless = false;
  options.engine.dataDir = arguments.dataDir.empty() ? DefaultDataDir() : arguments.dataDir;
  options.socialPage = arguments.socialPage;
  // A scene opened directly has a made-up player, whom no server knows.
  if (arguments.scene == kFirstScene) {
    options.serverAddress = arguments.server;
    options.caFile = arguments.caFile;
    options.embedServer = true;
  }

  if (options.engine.dataDir.empty()) return "there is no home folder; give --data-dir";
  if (!ReadSize(arguments.size, options.engine)) {
    return fmt::format("--size must be WxH, each from {} to {}", kSmallestSide, kLargestSide);
  }
  // Checked whatever the scene, so a malformed address stops the start even where the scene would
  // not use it.
  if (!arguments.server.empty() && !arguments.server.starts_with("https://")) {
    return "--server must be an https address";
  }
  if (!arguments.caFile.empty() && arguments.server.empty()) return "--ca-file needs --server";
  const std::vector<std::string> scenes = Scene::AllNames();
  // Refusing an unknown name here lets Main open the scene later without a check of its own.
  if (std::ranges::find(scenes, arguments.scene) == scenes.end()) {
    return fmt::format("--scene: there is no scene {}; there are {}", arguments.scene,
                       fmt::join(scenes, ", "));
  }
  return {};
}

int Main(int argc, char** argv) {
  Arguments arguments;
  CommandLine commandLine("Korvane: one hero in a battle of five against five.");
  commandLine.Optional("--data-dir", arguments.dataDir,
                       "Where the player's files go; by default $XDG_DATA_HOME/korvane");
  commandLine.Optional("--server", arguments.server,
                       "The https address of a server; by default one runs inside the game");
  commandLine.Optional("--ca-file", arguments.caFile, "The PEM certificate to trust for --server");
  commandLine.Optional("--social-page", arguments.socialPage,
                       "The https address that the community button opens");
  commandLine.Optional("--scene", arguments.scene,
                       "Open this scene directly, with a made-up player and no server");
  commandLine.Optional(
      "--size", arguments.size,
      "The window's size, as WxH; shrunk to the same shape if the screen is smaller");
  // A value means that the program is to end now with that exit code, before any option is looked
  // at.
  if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  GameOptions options;
  if (const std::string fault = ReadOptions(arguments, options); !fault.empty()) {
    fmt::print(stderr, "korvane: {}\n", fault);
    return EXIT_FAILURE;
  }
  // From here on what is wrong lies not in the command but in the files that it names, which a
  // player who started the game from a menu sees only in the failure box.
  std::error_code ignored;
  // The overload with an error code does not throw. A path that cannot be examined gives false,
  // and is reported like a missing file.
  if (!arguments.caFile.empty() && !std::filesystem::is_regular_file(arguments.caFile, ignored)) {
    return Engine::FailAtStart(
        options.engine,
        fmt::format("There is no certificate file {}, which --ca-file names", arguments.caFile));
  }
  // Asked only when a file was named, and after the test above, so that a missing file gets its
  // own plainer message. An empty text means no fault.
  if (const std::string fault =
          arguments.caFile.empty() ? "" : HttpsClient::TrustFileFault(arguments.caFile);
      !fault.empty()) {
    return Engine::FailAtStart(
        options.engine,
        fmt::format("The certificate file {}, which --ca-file names, cannot be used: {}",
                    arguments.caFile, fault));
  }
  std::string refusal;
  // Taken before the game starts and declared before it, so the game is destroyed first and the
  // claim outlasts it, on every way out of this function.
  const std::unique_ptr<FolderClaim> claim = FolderClaim::Take(options.engine.dataDir, refusal);
  if (!claim) return Engine::FailAtStart(options.engine, refusal);
  const std::unique_ptr<Game> game = Game::Start(options);
  // Nothing is printed here; the exit code is all that this function adds to a failed start.
  if (!game) return EXIT_FAILURE;
  game->OpenScene(arguments.scene);
  return game->Run();
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) { return kv::Main(argc, argv); }

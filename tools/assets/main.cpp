// korvane-assets: builds the models, pictures, effects and sounds from their sources.
#include <fmt/core.h>

#include "assets/builder.h"
#include "engine/core/command_line.h"

int main(int argc, char** argv) {
  std::string assets;
  std::string out;
  kv::CommandLine commandLine("Builds Korvane's art and sound from their text sources.");
  commandLine.Required("--assets", assets, "The project's assets folder");
  commandLine.Required("--out", out, "Where the generated resources go");
  if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  // Faults gathered in the result are all printed, one to a line, so one failed job does not hide
  // another. An exception that escapes while jobs are added or run lands in the catch instead.
  // Either way the exit code is 1.
  try {
    kv::art::Builder builder(assets, out);
    builder.AddAllSteps();
    const kv::art::Builder::Result result = builder.Run();
    for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
    return result.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

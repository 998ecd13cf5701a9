// korvane-match: plays whole matches with no window, and prints one line of JSON for each.
#include <fmt/core.h>

#include <cstdio>

#include "engine/core/command_line.h"
#include "match/match.h"

int main(int argc, char** argv) {
  uint32_t seed = 1;
  uint32_t matches = 1;
  bool details = false;
  kv::CommandLine commandLine("Plays whole matches of Korvane with no window, one JSON line each.");
  commandLine.Optional("--seed", seed, "The first match's seed; each next one adds 1");
  commandLine.Optional("--matches", matches, "How many to play");
  commandLine.Optional("--details", details, "Add skill casts, towers lost, recalls and stalls");
  if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;

  bool allEnded = true;
  for (uint32_t i = 0; i < matches; ++i) {
    const kv::MatchReport report = kv::PlayMatch(seed + i);
    // The reason has been logged already, so this only says what came of it.
    if (!report.failure.empty()) {
      fmt::print(stderr, "korvane-match: the match of seed {} could not be played\n", report.seed);
      return 1;
    }
    fmt::print("{}\n", report.ToJson(details));
    std::fflush(stdout);
    allEnded &= report.winner.has_value();
  }
  return allEnded ? 0 : 1;
}

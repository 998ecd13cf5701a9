// Plays one whole match in the real arena, with no window and the player's hero in automatic mode.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/world/team.h"

namespace kv {

struct MatchReport {
  static constexpr size_t kHeroCount = 10;

  uint32_t seed = 0;
  std::array<int, kHeroCount> heroes{};  // Blue's five first.
  // Why there was no match: the game could not start, or could not read what the battle needs. It
  // names the file, and is the error that the log has given for it. Empty when there was a match.
  std::string failure;
  std::optional<Team> winner;  // None for a match that had to be stopped.
  std::array<int, 2> kills{};  // Blue's, Red's.
  float gameSeconds = 0;
  int frames = 0;
  int errors = 0;

  double cpuSeconds = 0;
  double frameMicrosecondsP99 = 0;
  double residentMegabytes = 0;

  // What a designer looks at when tuning.
  std::array<std::array<int, 3>, kHeroCount> casts{};  // By hero and skill.
  std::array<int, 2> towersLost{};
  int recalls = 0;
  float longestStall = 0;  // Seconds for which a unit that wanted to move stayed in one spot.

  std::string ToJson(bool withDetails) const;
};

// The seed draws the heroes too. No other Game may be running.
MatchReport PlayMatch(uint32_t seed);

}  // namespace kv

// The sides of a battle.
#pragma once

#include <cstddef>
#include <string_view>

#include "foundation/model/game.h"

namespace kv {

using Team = Info::Game::Team;

inline constexpr size_t kTeamCount = static_cast<size_t>(Team::Max);
// The two sides that can win.
inline constexpr Team kPlayingTeams[] = {Team::Blue, Team::Red};

constexpr size_t IndexOf(Team team) { return static_cast<size_t>(team); }

// Neutral is its own opposite.
constexpr Team OppositeOf(Team team) {
  if (team == Team::Neutral) return team;
  return team == Team::Blue ? Team::Red : Team::Blue;
}

// Also part of the names of templates, effects and minimap icons.
constexpr std::string_view NameOf(Team team) {
  if (team == Team::Neutral) return "Neutral";
  return team == Team::Blue ? "Blue" : "Red";
}

}  // namespace kv

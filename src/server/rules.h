// Every figure of the server's own. Prices and rewards that the player sees listed come from the
// game's tables instead. Times are in seconds.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kv::Server::Rules {

inline constexpr int64_t kDay = 24 * 60 * 60;

// A new account.
inline constexpr std::string_view kDefaultNamePrefix = "User#";
inline constexpr int kStartCoins = 1000;
inline constexpr int kStartRubies = 100;
inline constexpr std::array kStartHeroes = {5, 6, 7};  // The first is selected.
inline constexpr int kWelcomeRubies = 100;
inline constexpr int kWelcomeBox = 1;

// The profile.
inline constexpr int kMaxNameLength = 12;  // Code points.
inline constexpr int kLastPlainIcon = 4;   // Icon 4 + c belongs to hero c.
inline constexpr int kWinsForHeroIcon = 100;

// Heroes.
inline constexpr int kMaxGrade = 5;
inline constexpr int kStonesForOwnedHero = 50;
inline constexpr int64_t kTrialLength = 1800;
// Sent for a hero never tried: long past, but not in 1970, which to the client means owned.
inline constexpr int64_t kNeverTried = 946684800;

// A match.
struct Payout {
  int trophy;
  int coin;
  int point;
};
inline constexpr Payout kWin{.trophy = 8, .coin = 40, .point = 20};
// While the player holds this many trophies or fewer, the game makes their side stronger, and a win
// gives more trophies, so that the easy stage lasts about five wins.
inline constexpr int kRookieTrophies = 100;
inline constexpr int kRookieWinTrophies = 25;
inline constexpr Payout kLoss{.trophy = -4, .coin = 15, .point = 10};
inline constexpr int kTeamMates = 4;
inline constexpr int kOpponents = 5;
inline constexpr int kMatchPool = 20;  // They are drawn from this many rivals nearest in trophies.

// Rival k, from 1.
inline constexpr int kRivalCount = 99;
inline constexpr int kRivalTrophyStep = 8;      // k times this overall,
inline constexpr int kRivalHeroTrophyStep = 2;  // and up to k times this with each hero.
inline constexpr int kRivalsPerGrade = 25;

// The booster, and what else advertisements pay for.
inline constexpr int kBoostFactor = 2;
inline constexpr int64_t kBoostCharge = 1800;
inline constexpr int64_t kBoostFull = 7200;
inline constexpr int64_t kAdInterval = 7200;
inline constexpr int kAdBox = 0;
inline constexpr int64_t kFreeProductInterval = 7200;
inline constexpr int kPromotionFactor = 2;

struct Box {
  int coins;
  int stones;
  int heroChance;  // In 100.
};
inline constexpr std::array<Box, 3> kBoxes = {{{100, 10, 0}, {300, 30, 20}, {1000, 100, 100}}};

// Quests. The goals are by id, from 1.
inline constexpr std::array kQuestGoals = {3, 2, 10, 10, 40, 2, 2, 30, 2};
inline constexpr int kHeroQuestGoal = 2;
inline constexpr int kQuestCoins = 50;
inline constexpr int kQuestRubies = 5;
inline constexpr int kQuestPoints = 30;

// Seasons.
inline constexpr int64_t kSeasonLength = 28 * kDay;
inline constexpr int kSeasonHeroOffset = 6;  // So that the first is one a new player lacks.

}  // namespace kv::Server::Rules

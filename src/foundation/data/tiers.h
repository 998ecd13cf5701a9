// The tiers of the trophy road, counted from 0, fall into leagues of five.
#pragma once

#include <array>
#include <string_view>

namespace kv::Data {

inline constexpr std::array<std::string_view, 5> kTierNumerals = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
inline constexpr int kTiersPerLeague = kTierNumerals.size();

constexpr int LeagueOf(int tier) { return tier / kTiersPerLeague; }
constexpr std::string_view NumeralOf(int tier) { return kTierNumerals[tier % kTiersPerLeague]; }

}  // namespace kv::Data

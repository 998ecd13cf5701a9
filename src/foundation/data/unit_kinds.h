// The ways units are classed, shared by the unit table and the player model.
#pragma once

#include <string_view>

namespace kv::Info {

enum class UnitType { None = 0, Hero = 1, Monster = 2, Minion = 3, Base = 4, Tower = 5, Boss = 6 };
enum class UnitQuality { Normal = 0, Rare = 1, Epic = 2, Legendary = 3, Artifact = 4 };
enum class UnitAttackType { Physical = 0, Magical = 1 };

// Also the folder under "Prefabs/" that holds the models of that type.
std::string_view ToString(UnitType type);

}  // namespace kv::Info

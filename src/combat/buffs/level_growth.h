// How a preset's values grow with the level of the skill that casts it.
#pragma once

#include "foundation/data/skill_data.h"

namespace kv {

// The row's first entry, plus its second for each level above 1.
inline float LinearValue(const Data::SkillPreset& preset, size_t row, int level) {
  return preset.SharedValue(row, 0) + preset.SharedValue(row, 1) * static_cast<float>(level - 1);
}

// Rises ever faster, from 0 at level 1 to about 1 at level 10.
inline float LevelFactor(int level) {
  constexpr float kGrowthPerLevel = 0.1111f;
  const float progress = static_cast<float>(level - 1) * kGrowthPerLevel;
  return progress * progress;
}

// The row's first entry, plus that share of its second.
inline float CurvedValue(const Data::SkillPreset& preset, size_t row, int level) {
  return preset.SharedValue(row, 0) + LevelFactor(level) * preset.SharedValue(row, 1);
}

}  // namespace kv

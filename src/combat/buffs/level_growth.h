// How a preset's values grow with the level of the skill that casts it.
#pragma once

#include "foundation/data/skill_data.h"

namespace kv {

// The row's first entry, plus its second for each level above 1.
inline float LinearValue(const Data::SkillPreset& preset, size_t row, int level) {
  return preset.SharedValue(row, 0) + preset.SharedValue(row, 1) * static_cast<float>(level - 1);
}

// The row's first entry, plus a share of its second that rises ever faster to the whole at
// level 10.
inline float CurvedValue(const Data::SkillPreset& preset, size_t row, int level) {
  const float progress = static_cast<float>(level - 1) * 0.1111f;
  return preset.SharedValue(row, 0) + progress * progress * preset.SharedValue(row, 1);
}

}  // namespace kv

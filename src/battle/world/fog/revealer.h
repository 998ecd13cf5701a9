// Something that lifts the fog round itself.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace kv {

struct Revealer {
  // Bits: the sides it reveals for.
  enum Force { kBlue = 1, kRed = 2, kNotUsed = 4 };
  enum class RenderState {
    OnlyDisplay,  // Its unit is always visible.
    Normal,
  };
  enum class LOSChecks {
    None,         // A plain disc.
    OnlyOnce,     // Line of sight, worked out once: for what never moves.
    EveryUpdate,  // Line of sight, with an inner disc that is always revealed.
    Fast,         // Line of sight.
  };

  void SwitchOff() {
    isActive = false;
    cachedBuffer.clear();
  }

  bool isActive = false;
  int force = 0;
  RenderState renderState = RenderState::Normal;
  LOSChecks los = LOSChecks::None;
  Vec3 pos{};
  float inner = 0;  // How far from the centre the sight lines start, in cells.
  float outer = 0;  // The sight radius, in world units.

  // For OnlyOnce: a square of cells, row by row, from (cachedX, cachedY). Empty until worked out.
  std::vector<std::uint8_t> cachedBuffer;
  int cachedSize = 0;
  int cachedX = 0;
  int cachedY = 0;
};

}  // namespace kv

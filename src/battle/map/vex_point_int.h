// Whole-number points: tile addresses and the rows of footprints.
#pragma once

namespace kv {

// A tile: column x grows eastward, row y southward.
struct VexPointInt2 {
  static const VexPointInt2 kZero;
  // The same as kZero, and so also the real north-west tile.
  static const VexPointInt2 kInvalid;

  int x = 0;
  int y = 0;

  constexpr bool operator==(const VexPointInt2&) const = default;
  constexpr VexPointInt2 operator+(VexPointInt2 other) const { return {x + other.x, y + other.y}; }
  constexpr VexPointInt2 operator-(VexPointInt2 other) const { return {x - other.x, y - other.y}; }
};

inline constexpr VexPointInt2 VexPointInt2::kZero{};
inline constexpr VexPointInt2 VexPointInt2::kInvalid{};

struct VexPointInt3 {
  static const VexPointInt3 kZero;
  static const VexPointInt3 kInvalid;

  int x = 0;
  int y = 0;
  int z = 0;

  constexpr bool operator==(const VexPointInt3&) const = default;
  constexpr VexPointInt3 operator+(VexPointInt3 other) const {
    return {x + other.x, y + other.y, z + other.z};
  }
  constexpr VexPointInt3 operator-(VexPointInt3 other) const {
    return {x - other.x, y - other.y, z - other.z};
  }
};

inline constexpr VexPointInt3 VexPointInt3::kZero{};
inline constexpr VexPointInt3 VexPointInt3::kInvalid{};

}  // namespace kv

/*
 * Implements the rotation, angle and colour-parsing functions that are not inline. Directions are
 * normalized on entry, and degenerate input takes an explicit branch rather than dividing by zero.
 * Rotations are built from AngleAxis, from a matrix of axes or directly from quaternion parts.
 */
#include "engine/core/math.h"

#include <charconv>

namespace kv {

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance) {
  const float distance = Distance(from, target);
  // The zero test matters when maxDistance is negative: without it the division below could be by
  // zero.
  if (distance == 0 || distance <= maxDistance) return target;
  return from + (target - from) / distance * maxDistance;
}

float Angle(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the ratio slightly past 1, where acos would give NaN.
  return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  Vec3 radians(std::atan2(-forward.y, level), 0, 0);
  // Near the vertical, forward's x and z are too small to give a yaw, so roll stays 0 and yaw
  // takes the whole turn.
  if (level > 1e-4f) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, yaw and roll are one turn.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // Moves negative angles into range: -90 becomes 270.
  return glm::mod(radians * kRadToDeg + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  const Vec3 right = Normalized(Cross(up, forward));
  // Forward is parallel to `up`, or `up` is zero, so no right axis can be derived.
  if (right == kZero) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = Dot(from, to);
  // Normalizing halves the angle: at 90 degrees the parts are 1 and a unit axis, which is a 45
  // degree half-angle. Near opposite directions both parts approach zero, so those are left to the
  // code below.
  if (cosine > -0.999999f) return glm::normalize(Quat(1 + cosine, Cross(from, to)));
  // The part of up that is perpendicular to `from`; it vanishes when `from` is vertical, and right
  // serves instead.
  const Vec3 axis = Normalized(kUp - from * from.y);
  return AngleAxis(180, axis == kZero ? kRight : axis);
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negation are the same rotation; flipping one picks the shorter way round.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Adds an opaque alpha: FF8000 becomes FF8000FF.
  if (!hasAlpha) bits = bits << 8 | 0xFF;
  return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

}  // namespace kv

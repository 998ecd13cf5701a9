// Small helpers that the battle and the lobby share. Those that need units or tiles are in battle/.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace kv {

class GameObject;
class Transform;
namespace Cipher {
struct MD5;
}

namespace VexUtility {

inline constexpr float kEpsilonReal32 = 0.001f;
inline constexpr double kEpsilonReal64 = 1e-6;

// "No position". Compare with ==: a distance to one of these is not a number.
inline const Vec2 kInvalidVector2{std::numeric_limits<float>::infinity()};
inline const Vec3 kInvalidVector3{std::numeric_limits<float>::infinity()};

// Unlike std::clamp, this allows `min` above `max`, and then `min` is tested first.
inline float GetLimitedNumber(float min, float max, float destination) {
  if (destination < min) return min;
  return destination > max ? max : destination;
}

inline bool EqualEpsilon(float a, float b) { return !(std::abs(a - b) > kEpsilonReal32); }
inline bool EqualEpsilon(double a, double b) { return !(std::abs(a - b) > kEpsilonReal64); }

// `originVec` moved `value` units towards the main camera; unmoved when there is none.
Vec3 TowardsCamera(Vec3 originVec, float value);
// Whether the position falls inside the main camera's viewport, whatever its depth.
bool IsPositionVisibleToCamera(Vec3 position);

// The first descendant of that name, depth first, or null.
Transform* FindTransform(Transform& tr, std::string_view name);
// Binds each material at or below `effect` afresh to the shader of the same name.
void InitShader(GameObject& effect);
void ChangeLayersRecursively(Transform& trans, std::string_view name);

// The word filter matches substrings, case and all. Its list is loaded on first use.
void LoadFilterString();
bool ContainsDirtyWord(std::string_view msg);
// The message, trimmed, with "***" for each filtered word.
std::string ChatFilter(std::string_view message);

// The cipher of Security under the build's second key, for texts that are not data files.
std::string Encrypt(std::string_view toEncrypt);
std::string Decrypt(std::string_view toDecrypt);
std::string GetMD5String(std::string_view source);
std::string GetMd5Hash(const Cipher::MD5* md5Hash, std::string_view input);
std::string Verify(std::string_view cipher);

}  // namespace VexUtility
}  // namespace kv

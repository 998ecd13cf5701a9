// A code packed from three parts: 8 high bits, 8 middle bits and 16 low bits.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// Holds nothing but the packed int; the parts are worked out on each call, so SetCode changes all
// three at once.
class VexUniqueCodeInfo {
 public:
  // Also what the parts 0, 0 and 0 pack to, so that combination counts as invalid.
  static constexpr int kInvalidCode = 0;

  // A negative high part is logged, and packed all the same.
  static int MakeUniqueCode(std::int8_t highCode, std::uint8_t middleCode, std::uint16_t lowCode);
  static void SplitUniqueCode(int code, std::int8_t& high, std::uint8_t& middle,
                              std::uint16_t& low);
  // The cast brings the sign back: top bits of 255 are read as -1.
  static std::int8_t GetHighCode(int code) { return static_cast<std::int8_t>(code >> kHighShift); }
  // The high part is still above these 8 bits after the shift, and the cast cuts it off.
  static std::uint8_t GetMiddleCode(int code) {
    return static_cast<std::uint8_t>(code >> kMiddleShift);
  }
  static std::uint16_t GetLowCode(int code) { return static_cast<std::uint16_t>(code); }
  static bool IsValid(int code) { return code != kInvalidCode; }

  explicit VexUniqueCodeInfo(int code = kInvalidCode) : code(code) {}
  VexUniqueCodeInfo(std::int8_t high, std::uint8_t middle, std::uint16_t low)
      : code(MakeUniqueCode(high, middle, low)) {}

  int Code() const { return code; }
  void SetCode(int value) { code = value; }
  std::int8_t High() const { return GetHighCode(code); }
  std::uint8_t Middle() const { return GetMiddleCode(code); }
  std::uint16_t Low() const { return GetLowCode(code); }
  // "1, 2, 3".
  std::string ToStringSplit() const;

 private:
  // The shifts fix the layout for packing and unpacking alike; changing one changes the meaning of
  // codes already made.
  static constexpr int kHighShift = 24;
  static constexpr int kMiddleShift = 16;

  int code;
};

}  // namespace kv

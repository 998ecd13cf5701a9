/*
 * Packs three parts into one int and takes them out again.
 */
#include "battle/world/events/vex_unique_code_info.h"

#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

// The parts 1, 2 and 3 give 16777216 + 131072 + 3 = 16908291.
int VexUniqueCodeInfo::MakeUniqueCode(std::int8_t highCode, std::uint8_t middleCode,
                                      std::uint16_t lowCode) {
  if (highCode < 0 && BuildOptionDefine::useDebugLog) {
    Log::Info("Invalid Unique Code! : Hight Code is {}", highCode);
  }
  // Going through uint8_t keeps a negative part inside its 8 bits: -1 becomes 255, where a plain
  // widening would set all 32.
  const std::uint32_t high = static_cast<std::uint8_t>(highCode);
  const std::uint32_t middle = middleCode;
  return static_cast<int>(high << kHighShift | middle << kMiddleShift | lowCode);
}

void VexUniqueCodeInfo::SplitUniqueCode(int code, std::int8_t& high, std::uint8_t& middle,
                                        std::uint16_t& low) {
  high = GetHighCode(code);
  middle = GetMiddleCode(code);
  low = GetLowCode(code);
}

std::string VexUniqueCodeInfo::ToStringSplit() const {
  return fmt::format("{}, {}, {}", High(), Middle(), Low());
}

}  // namespace kv

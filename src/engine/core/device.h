// Facts about the machine that the program runs on.
#pragma once

#include <string>

namespace kv {

struct Device {
  static std::string OperatingSystem();
  static std::string Model();

  // The user's language by its English name: "Korean", "ChineseTraditional"; else "Unknown".
  static std::string Language();

  // The program's memory that is held in RAM now, in MiB.
  static double ResidentMegabytes();
};

}  // namespace kv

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

  // Gives the system back the pages of freed memory, which the allocator would otherwise keep
  // for later; worth it once a large part of what was loaded has gone.
  static void ReturnFreedMemory();
};

}  // namespace kv

// Options fixed when the game is built.
#pragma once

#include <string_view>

namespace kv {

struct BuildOptionDefine {
  enum class PublishContry { None, Korea, Global, China, Taiwan, Asia, Max };

  static constexpr std::string_view version = "1.14";
  static constexpr int bundle = 49;
  static constexpr bool useDebugLog = true;  // Trace table loading, requests and replies.
  static constexpr bool useEncrypt = true;   // Read data files from "Data/Encrypt/".
  static constexpr bool useTracking = true;
  static constexpr PublishContry contry = PublishContry::Global;

  // Runs first on the title screen, for a publisher's build to hook into. This one needs nothing.
  static void Config() {}
};

}  // namespace kv

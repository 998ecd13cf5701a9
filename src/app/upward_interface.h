// The base of an interface through which the application calls a layer above it.
#pragma once

namespace kv {

// The wiring installs the real `Host`. Until then calls reach a plain `Host`, whose methods do
// nothing, so that a lower layer also runs by itself.
template <class Host>
class UpwardInterface {
 public:
  static Host& Get() {
    static Host absent;
    return installed ? *installed : absent;
  }

  // `host` must stay alive until it is replaced; null removes it.
  static void Install(Host* host) { installed = host; }

 private:
  static inline Host* installed = nullptr;
};

}  // namespace kv

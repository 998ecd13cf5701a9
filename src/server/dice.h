// The server's two sources of chance: seeded dice for the game, and secure ones for ids and keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace kv::Server {

class Dice {
 public:
  explicit Dice(uint64_t seed) : random(seed) {}

  // From 0 to `count` - 1.
  int Below(size_t count) { return random.Range(0, static_cast<int>(count)); }

  // Removes one of `items`, which must not be empty, and gives it.
  template <class T>
  T Draw(std::vector<T>& items) {
    std::swap(items[Below(items.size())], items.back());
    T item = std::move(items.back());
    items.pop_back();
    return item;
  }

 private:
  Random random;
};

uint64_t SecureNumber();
// 32 hexadecimal digits.
std::string SecureId();
// 64 hexadecimal digits.
std::string Sha256(std::string_view text);

}  // namespace kv::Server

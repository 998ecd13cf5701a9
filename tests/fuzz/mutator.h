// Damages inputs the way a bad disk, a careless edit or a hostile peer would: flipped bits, bytes
// inserted and deleted, pieces of two inputs spliced, cut ends, and numbers at their limits.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace kv::Fuzz {

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random(seed) {}

  // One to four damages of `input`. `others` are what a splice may take from; `tokens` are pieces
  // of the input's own syntax worth inserting. The result stays below `maxSize` bytes.
  std::string Mutate(std::string_view input, std::span<const std::string> others,
                     std::span<const std::string_view> tokens, size_t maxSize);

  int Range(int min, int max) { return random.Range(min, max); }

 private:
  void MutateOnce(std::string& text, std::span<const std::string> others,
                  std::span<const std::string_view> tokens);
  size_t Position(const std::string& text) { return Index(text.size() + 1); }
  size_t Index(size_t count) { return count == 0 ? 0 : random.Next() % count; }

  Random random;
};

}  // namespace kv::Fuzz

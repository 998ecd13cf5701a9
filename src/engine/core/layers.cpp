/*
 * Numbers layer names in order of first use and turns lists of names into bit masks.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace kv {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
  return mask;
}

int Layers::Index(std::string_view name) {
  constexpr int kMaxLayers = 32;
  static std::vector<std::string> names = {"Default"};

  // A missing name gives the list's size, which is also its number once added: the first name
  // after "Default" gets 1.
  const auto index = static_cast<int>(std::ranges::find(names, name) - names.begin());
  // Only a new name can get here, as known ones sit at 0 to 31.
  if (index == kMaxLayers) {
    Log::Error("No room for the layer \"{}\"", name);
    return kDefault;
  }
  if (index == std::ssize(names)) names.emplace_back(name);
  return index;
}

}  // namespace kv

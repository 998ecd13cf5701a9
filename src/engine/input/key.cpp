/*
 * Finds a key by its layout name through a table whose positions match the enumeration's values.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

// In the order of `Key`.
constexpr auto kNames = std::to_array<std::string_view>(
    {"",    "A",     "B",         "C",      "D",    "E",   "F",    "G",     "H",      "I",
     "J",   "K",     "L",         "M",      "N",    "O",   "P",    "Q",     "R",      "S",
     "T",   "U",     "V",         "W",      "X",    "Y",   "Z",    "1",     "2",      "3",
     "4",   "5",     "6",         "7",      "8",    "9",   "0",    "Enter", "Escape", "Backspace",
     "Tab", "Space", "BackQuote", "Delete", "Home", "End", "Left", "Right", "Up",     "Down"});
// Catches a key added on one side only, but not a wrong order.
static_assert(kNames.size() == static_cast<size_t>(Key::Count));

}  // namespace

Key KeyNamed(std::string_view name) {
  // Names match exactly, case included: "C" is at position 3, the value of Key::C.
  const auto found = std::ranges::find(kNames, name);
  return found == kNames.end() ? Key::None : static_cast<Key>(found - kNames.begin());
}

}  // namespace kv

// The keyboard keys that the engine reports. Letters and digits are named by their place on a US
// keyboard, so that WASD stays a cluster in every layout.
#pragma once

#include <string_view>

namespace kv {

// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Enter,
  Escape,  // Also a phone's back key.
  Backspace, Tab, Space, BackQuote, Delete, Home, End, Left, Right, Up, Down,
  Count,
};
// clang-format on

// The key that a layout calls "W", "1", "Space" or "Left"; `Key::None` for an unknown name.
Key KeyNamed(std::string_view name);

}  // namespace kv

// The system's screen saver and screen sleep.
#pragma once

namespace kv {

// Holds both off for as long as the window is open. With no window it does nothing.
void KeepScreenAwake();

}  // namespace kv

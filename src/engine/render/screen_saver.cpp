/*
 * Passes the request to SDL, which holds the screen saver off.
 */
#include "engine/render/screen_saver.h"

#include <SDL_video.h>

namespace kv {

void KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace kv

// Reads a sheet of sound recipes or a score (docs/sound.md) and plays it into files.
#pragma once

#include <string>

#include "assets/builder.h"

namespace kv::art {

// Adds "Sounds/<name>.wav" for each sound and each piece of music. A fault throws, with its line.
void RenderSoundSheet(const std::string& text, Outputs& outputs);

}  // namespace kv::art

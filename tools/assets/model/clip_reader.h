// Reads the `pose`, `motion` and `clip` statements of a model's source.
#pragma once

#include "assets/model/clip.h"
#include "assets/model/script.h"

namespace kv::art {

// A later clip replaces one of the same name, and a later pose adds to it, so a model can adjust
// what it includes. `pace` is the speed that footsteps are made for.
std::vector<Clip> ReadClips(const std::vector<Statement>& statements, const Skeleton& skeleton,
                            float pace);

}  // namespace kv::art

// Stands the props on the arena: rocks, ruins and trees on its walls, tall grass in its bushes and
// small things underfoot.
#pragma once

#include "assets/arena/site.h"
#include "assets/model/mesh.h"
#include "assets/model/script.h"

namespace kv::art {

// One mesh for each prop, in its place and not yet lit. Each kind is a `part` of `props`.
std::vector<Mesh> DressArena(const Site& site, const Script& props);

}  // namespace kv::art

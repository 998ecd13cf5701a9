// Paints the arena from above: the picture that lies on its ground, and the minimap.
#pragma once

#include "assets/arena/site.h"
#include "assets/model/mesh.h"
#include "assets/picture/picture.h"

namespace kv::art {

// What the painted ground fades to at its edge, and all the ground beyond.
const Vec3 kForestFloor = Rgb(0x33604A);

// Covers kPaintedSize, north at the top, with the shadows that `props` cast.
Picture PaintGround(const Site& site, const Mesh& props);

// Covers the map exactly.
Picture PaintMinimap(const Site& site);

}  // namespace kv::art

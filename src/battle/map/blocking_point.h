// Where a dash or a knock-back has to stop.
#pragma once

#include "engine/core/math.h"

namespace kv::VexUtility {

// Whether a wall or a structure lies between the two points. `result` becomes the centre of the
// last free tile before it, or `end` when the way is clear.
bool CalcBlockingPoint(Vec3 start, Vec3 end, Vec3& result);

}  // namespace kv::VexUtility

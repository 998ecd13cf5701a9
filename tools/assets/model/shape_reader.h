// Reads the statements that make one shape: a solid, or a decal to be laid on a surface.
#pragma once

#include "assets/model/palette.h"
#include "assets/model/script.h"
#include "assets/model/skeleton.h"

namespace kv::art {

bool IsSolid(std::string_view keyword);
bool IsDecal(std::string_view keyword);

// A ball, box, lathe, ring, tube, plate or blade, painted and taken to its place by `matrix`.
Mesh ReadSolid(std::string_view keyword, Arguments& arguments, const Palette& palette,
               const Mat4& matrix);

// A spot, patch or stroke, thrown on `surface` along the -z axis of `matrix`.
Mesh ReadDecal(std::string_view keyword, Arguments& arguments, const Palette& palette,
               const Mat4& matrix, const Mesh& surface);

// A tube from joint to joint that bends with them, on the side given or the opposite one.
Mesh ReadLimb(Arguments& arguments, const Palette& palette, const Skeleton& skeleton,
              bool opposite);

}  // namespace kv::art

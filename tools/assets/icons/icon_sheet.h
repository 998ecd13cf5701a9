// The sheets under art/icons/, each of which draws a family of icons. docs/assets.md describes
// their statements.
#pragma once

#include "assets/builder.h"
#include "assets/model/script.h"

namespace kv::art {

// An SVG file for each `icon` of the sheet. Throws SourceError.
Outputs DrawIcons(const Script& sheet);

}  // namespace kv::art

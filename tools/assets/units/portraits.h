// A hero's three pictures, taken from its model so that they always match it.
#pragma once

#include "assets/picture/picture.h"
#include "assets/units/unit_source.h"

namespace kv::art {

// The face in a round frame.
Picture PaintMedallion(const Model& model, const Sitting& sitting);
// The hero in its lobby pose on a card with rounded corners.
Picture PaintCard(const Model& model, const Sitting& sitting);
// The face within a cut gem.
Picture PaintStone(const Model& model, const Sitting& sitting);

}  // namespace kv::art

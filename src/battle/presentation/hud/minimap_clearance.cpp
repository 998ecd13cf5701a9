/*
 * Acts only when the minimap's horizontal scale differs from the last one handled. Above 1 the
 * parts are laid out from the map's lower left corner; at 1 or below they return to their saved
 * places. A scale that grows step by step lays the row again at each step.
 */
#include "battle/presentation/hud/minimap_clearance.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/rect_transform.h"

namespace kv {
namespace {

Vec2 ScaledSize(const RectTransform& part) {
  return part.Size() * Vec2(part.GetTransform().LocalScale());
}

}  // namespace

KV_COMPONENT(MinimapClearance);

void MinimapClearance::Describe(Fields& fields) {
  fields.Reference("miniMap", miniMap);
  fields.Reference("row", row);
  fields.Value("gap", gap);
}

// The map and the parts share a parent frame, so their places compare directly.
void MinimapClearance::OnLateFrame() {
  if (!miniMap) return;
  const float scale = miniMap->GetTransform().LocalScale().x;
  if (scale == laidForScale) return;
  laidForScale = scale;
  if (scale > 1) {
    LayRowUnder(*miniMap);
  } else {
    PutBack();
  }
}

void MinimapClearance::LayRowUnder(const RectTransform& map) {
  // Saved once, since later steps would record places already moved. An empty part still takes an
  // entry, so the indexes match row.
  if (restingPlaces.empty()) {
    for (const RectTransform* part : row) {
      restingPlaces.push_back(part ? part->AnchoredPosition() : Vec2(0));
    }
  }
  const Vec2 mapSize = ScaledSize(map);
  const Vec2 mapCorner = map.AnchoredPosition() - mapSize * map.Pivot();  // Its lower left.
  float tallest = 0;
  for (const RectTransform* part : row) {
    if (part) tallest = std::max(tallest, ScaledSize(*part).y);
  }
  const float middle = mapCorner.y - gap - tallest / 2;
  float left = mapCorner.x;
  for (RectTransform* part : row) {
    if (!part) continue;
    const Vec2 size = ScaledSize(*part);
    // With left at -300, a part 60 wide with its pivot at 0.5 goes to x -270, and with a gap of 10
    // the next one starts at -230.
    part->SetAnchoredPosition(
        {left + size.x * part->Pivot().x, middle + size.y * (part->Pivot().y - 0.5f)});
    left += size.x + gap;
  }
}

void MinimapClearance::PutBack() {
  for (size_t i = 0; i < row.size() && i < restingPlaces.size(); ++i) {
    if (row[i]) row[i]->SetAnchoredPosition(restingPlaces[i]);
  }
}

}  // namespace kv

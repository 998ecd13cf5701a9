// Keeps the enlarged minimap from covering the controls beside it: while the map is larger than
// it was laid out, they stand in one row under it, and they go back when it shrinks again.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kv {

class RectTransform;

class MinimapClearance final : public Component {
 public:
  Handle<RectTransform> miniMap;
  std::vector<Handle<RectTransform>> row;  // From left to right.
  float gap = 10;                          // Canvas units, under the map and between the parts.

  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;

  void LayRowUnder(const RectTransform& map);
  void PutBack();

  float laidForScale = 1;
  std::vector<Vec2> restingPlaces;  // As the layout put them.
};

}  // namespace kv

// A bush: it hides the units inside from a side that has none in it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace kv {

class Transform;
class UnitEntity;

class BushZone {
 public:
  // The bush is the anchor's box collider as it stands now; without one it holds nothing.
  BushZone(Transform& anchor, int id);

  // Lets the units of Blue and Red enter and leave.
  void UpdateStep();
  bool IsInBushArea(Vec3 targetPosition) const {
    return bushBounds && bushBounds->Contains(targetPosition);
  }
  void RemoveUnit(const UnitEntity& unit) { std::erase(includedUnits, &unit); }
  const std::vector<UnitEntity*>& IncludedUnits() const { return includedUnits; }

 private:
  void Scan(UnitEntity& unit);

  int id;
  std::optional<Bounds> bushBounds;
  std::vector<UnitEntity*> includedUnits;
};

}  // namespace kv

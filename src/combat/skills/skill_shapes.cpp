/*
 * Tests whether a unit's circle meets a ground box, and finds where a moved unit ends up when
 * walls block its way.
 */
#include "combat/skills/skill_shapes.h"

#include "battle/map/blocking_point.h"
#include "battle/map/obb2d.h"
#include "battle/map/vex_tile_util.h"
#include "battle/world/unit_entity.h"

namespace kv {

bool GroundBox::Touches(const UnitEntity& unit) const {
  const Vec3 position = unit.Position();
  return OBB2D::CircleInBox({center.x, center.z}, length, width, BoxAngle(axis),
                            {position.x, position.z}, unit.size);
}

Vec3 OpenGroundToward(Vec3 from, Vec3 to) {
  if (VexTileUtil::IsMovableTile(to)) return to;
  Vec3 stop;
  VexUtility::CalcBlockingPoint(from, to, stop);
  // The blocking point can itself lie on a closed tile. The ground position then falls back to
  // `from`, while the height still comes from `to`.
  if (!VexTileUtil::IsMovableTile(stop)) stop = from;
  return {stop.x, to.y, stop.z};
}

void Displace(UnitEntity& unit, Vec3 to) {
  if (!unit.IsStructure()) unit.SetPosition(OpenGroundToward(unit.Position(), to));
}

}  // namespace kv

// The waypoints of the six lanes. It sits on the scene's map record, so it lasts for one battle.
#pragma once

#include <span>
#include <vector>

#include "battle/world/team.h"
#include "engine/core/component.h"

namespace kv {

class LaneTable final : public Component {
 public:
  struct Waypoint {
    Vec3 position;
    float distance;  // Squared, in a straight line to the lane's last waypoint.
  };

  // Empty when the scene has no such lane.
  static std::span<const Waypoint> Lane(Team force, int routeDirection);

 private:
  void OnAttached() override;

  std::vector<std::vector<Waypoint>> paths;  // Blue's three, then Red's.
};

}  // namespace kv

// The component through which a battle scene names its anchors.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace kv::Info {

class Map final : public Component {
 public:
  using Anchors = std::vector<Handle<Transform>>;

  Handle<Transform> blue;  // The citadel.
  Anchors blue_tower;
  Anchors blue_hero;
  Anchors blue_minion;  // Where each lane's waves appear.
  Handle<Transform> red;
  Anchors red_tower;
  Anchors red_hero;
  Anchors red_minion;
  Anchors monster;
  Anchors paths;             // Blue's lanes, then Red's; the children of each are its waypoints.
  Anchors healingZones;      // Blue's, then Red's.
  Handle<Transform> bushes;  // Each box collider below it is a bush.

  // What is missing first, such as "the anchor red_tower[2]" or "the waypoints of the anchor
  // paths[3]".
  std::optional<std::string> FindMissingAnchor() const;
  // Draws the lanes for one frame, for developer scenes.
  void DrawDebug() const;

  void Describe(Fields& fields) override;
};

}  // namespace kv::Info

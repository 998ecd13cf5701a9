// Works out how a drag or a tilt would sway the lobby's camera and background layers. It only
// computes the targets; moving anything toward them is up to whoever reads them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_system.h"

namespace kv {

class LobbyBackGroundShaker final : public Component, public DragHandler {
 public:
  Quat destinationCameraRotate = kNoRotation;
  Vec3 destinationCameraPosition{0};
  std::vector<Vec2> destinationRectPosArray;  // One for each layer.

  void OnDrag(const PointerEvent& event) override { Sway(event.delta); }
  void OnTilt();

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  void Sway(Vec2 by);

  std::vector<GameObject*> bgHolderArray;
  Transform* threeDCameraTr = nullptr;
  Quat originalCameraRotate = kNoRotation;
  Vec3 originalCameraPosition{0};
  Vec2 delta{0};
};

}  // namespace kv

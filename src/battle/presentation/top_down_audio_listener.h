// Keeps the battle's ear on the point of the ground that the camera looks at, so that placed sounds
// fade with their distance from what the player watches, not from the camera high above it. It
// moves its own object, which should carry the AudioListener and nothing else.
#pragma once

#include "engine/core/component.h"

namespace kv {

class BoxCollider;
class Camera;

class TopDownAudioListener final : public Component {
 public:
  // The listen point; the origin in a scene without a listener.
  static Vec3 Position();

  Handle<Camera> mainCamera;

  void Describe(Fields& fields) override;

 private:
  static inline TopDownAudioListener* instance = nullptr;

  void OnCreated() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  Handle<BoxCollider>
      floor;  // Its own, so that no unit or wall in the way is taken for the ground.
  Vec3 listenPosition{0};
};

}  // namespace kv

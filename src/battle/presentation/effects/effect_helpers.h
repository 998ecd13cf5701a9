// Small components that place, turn, show or start the parts of an effect.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Camera;
class ParticleSystem;

// Makes a share of every move that its target makes, and so trails behind it.
class TransformAttacher final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Handle<Transform> attachTarget;
  float delayedAttachmenetRatio = 0.5f;
  Vec3 offSetPosition{0};
  Vec3 lastTargetPosition{0};
};

// Faces the way the main camera does.
class VexCustomBillboard final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Handle<Transform> cameraTransform;
  bool isTowardsCamera = false;
  float scaleValue = 0;  // How far from its first place it stands towards the camera.
  Vec3 beforePos{0};
};

// Starts a clip on each of several models at once, for previews.
class AnimationPlayer final : public Component {
 public:
  struct ObjectClipPair {
    Handle<GameObject> model;
    std::string anim;

    void Describe(Fields& fields);
  };

  bool isPlay = false;  // Set it to start them.

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  std::vector<ObjectClipPair> objectList;
};

// Shows one of the four states of a prize book.
class GacharEffect final : public Component {
 public:
  void Init(int type);

 private:
  void OnFirstFrame() override;

  std::array<Handle<GameObject>, 4> effects;
};

// Plays particles where the screen is pressed.
class TouchEffect final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  Handle<Camera> effectCamera;
  Handle<Transform> touch;
  Handle<ParticleSystem> touchParticle;
  float effectTimer = 0;
};

// Puts objects back where they first were, whenever it is enabled.
class EffectPositionReset final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  std::vector<Handle<Transform>> objs;
  std::vector<Vec3> positions;
};

// Scales the widths of the trails below it.
class ParticleScaler final : public Component {
 public:
  void Describe(Fields& fields) override;
  void ScaleTrailRenderers(float factor);

 private:
  void OnFirstFrame() override { prevScale = particleScale; }

  float particleScale = 1;
  bool alsoScaleGameobject = true;
  float prevScale = 1;
};

}  // namespace kv

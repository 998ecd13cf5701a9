// Small components that keep a UI picture moving.
#pragma once

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"

namespace kv {

class RawImage;
class RectTransform;

// Hands a strength to the distortion material of its image.
class DistotionShaderHandler final : public Component {
 public:
  float normal = 0;

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
};

// Scrolls the texture of its raw image.
class UVAnimation final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float width = 1;     // In textures.
  bool ratio = false;  // Keeps the texture's shape on an image that fills the screen.
  Vec2 speed{0};
  Handle<RawImage> image;
  Vec2 offset{0};
};

// Moves its rectangle by `offset` along a curve, over and over.
class TweenAnimation final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Vec2 offset{0};
  AnimationCurve ac;
  float duration = 1;
  RectTransform* rect = nullptr;
  Vec2 start{0};
  Vec2 end{0};
  float t = 0;
};

}  // namespace kv

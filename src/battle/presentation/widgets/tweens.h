// Small looping animations that a layout puts on an object.
#pragma once

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"

namespace kv {

class Graphic;
class RawImage;

// Runs its graphic's alpha along a curve.
class FadeAnimation final : public Component {
 public:
  bool Play() const { return isPlay; }
  // Only a change acts: on starts the curve again, and off leaves the graphic opaque.
  void SetPlay(bool play);

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFrame() override;

  AnimationCurve ac;  // From 0 to 1 in both directions.
  float duration = 2;
  bool trunOff = false;  // Hides its object after one pass, rather than looping.
  Graphic* image = nullptr;
  float t = 0;
  bool isPlay = true;
};

// Grows from `start` to `end` in `duration` seconds, and back.
class ScaleAnimation final : public Component {
 public:
  bool Play() const { return isPlay; }
  // Only a change acts: off leaves it at `start`.
  void SetPlay(bool play);

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  Vec3 start{1};
  Vec3 end{1};
  float duration = 1;
  float t = 0;
  bool isPlay = true;
};

// Slides a repeating texture across a full-screen raw image.
class DropAnimation final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float width = 1;  // Repeats across the screen.
  Vec2 speed{0};    // Repeats per second.
  RawImage* image = nullptr;
  Vec2 offset{0};
};

class RotateAnimation final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  float speed = -30;  // Degrees per second, about z.
};

// Lets a layout's event switch its animator's "enable".
class FlagAnimation final : public Component {
 public:
  void PlayAnimationByFlag(bool flag);

  void Describe(Fields& fields) override;
};

// Copies `alpha`, which a layout or a clip sets, into its renderer's shared material.
class AnimateAlpha final : public Component {
 public:
  float alpha = 1;

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
};

}  // namespace kv

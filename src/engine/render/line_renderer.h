// Ribbons that face the camera: through given points, or along the way an object has come.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderer.h"

namespace kv {

class RibbonRenderer : public Renderer {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = kWhite;
  Color endColor = kWhite;

  void Describe(Fields& fields) override;

  Bounds WorldBounds() const final;
  void Draw(const View& view) final;

 protected:
  RibbonRenderer() : Renderer("Materials/Line") {}

 private:
  virtual std::vector<Vec3> WorldPoints() const = 0;
};

class LineRenderer final : public RibbonRenderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;

  void Describe(Fields& fields) override;

 private:
  std::vector<Vec3> WorldPoints() const override;
};

// Its start is at the object.
class TrailRenderer final : public RibbonRenderer {
 public:
  void Describe(Fields& fields) override;

  // For how many seconds a point stays. Zero or less clears the trail and keeps it clear.
  float TrailTime() const { return time; }
  void SetTrailTime(float seconds);

  void Advance() override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnDisabled() override;
  std::vector<Vec3> WorldPoints() const override;

  float time = 0.5f;
  std::deque<Mark> marks;  // The newest first.
};

}  // namespace kv

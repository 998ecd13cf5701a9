/*
 * Turns a row of world points into a flat ribbon that faces the eye. RibbonRenderer asks its
 * subclass for the points through WorldPoints, once for the bounds and again for drawing, and
 * spreads the widths and colours along them. LineRenderer answers with its stored positions,
 * TrailRenderer with the marks it left behind. A trail grows and ages only in Advance, so it
 * stands still when that is not called.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace kv {

KV_COMPONENT(LineRenderer);
KV_COMPONENT(TrailRenderer);

void RibbonRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Value("startWidth", startWidth);
  fields.Value("endWidth", endWidth);
  fields.Value("startColor", startColor);
  fields.Value("endColor", endColor);
}

Bounds RibbonRenderer::WorldBounds() const {
  const std::vector<Vec3> points = WorldPoints();
  Vec3 min = points.empty() ? GetTransform().Position() : points.front();
  Vec3 max = min;
  for (const Vec3 point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // The ribbon reaches half its width from a point, so the greater full width covers it at any
  // angle, with room to spare.
  const float margin = std::max(startWidth, endWidth);
  return BoundsBetween(min - margin, max + margin);
}

void RibbonRenderer::Draw(const View& view) {
  const std::vector<Vec3> points = WorldPoints();
  // A single point has no direction, and a last index of zero would make the division below 0 / 0.
  if (points.size() < 2) return;

  const auto last = static_cast<uint32_t>(points.size() - 1);
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t index = 0; index <= last; ++index) {
    const float along = static_cast<float>(index) / static_cast<float>(last);
    // An inner point takes the direction from its predecessor to its successor, which smooths the
    // bend; an end point uses its one neighbour. The maximum is taken before the subtraction
    // because index 0 minus 1 would wrap round.
    const Vec3 tangent = points[std::min(index + 1, last)] - points[std::max(index, 1u) - 1];
    const Vec3 side = Normalized(Cross(view.TowardsEye(points[index]), tangent)) *
                      (Lerp(startWidth, endWidth, along) / 2);
    const Color32 color = Color32::From(Lerp(startColor, endColor, along));
    vertices.push_back({points[index] - side, {along, 0}, color});
    vertices.push_back({points[index] + side, {along, 1}, color});
    if (index == last) break;
    // Each point owns two vertices, so point 1 has 2 and 3 and joins the next pair with triangles
    // 2, 3, 5 and 2, 5, 4. The last point has no next pair, hence the break above.
    for (const uint32_t corner : {0, 1, 3, 0, 3, 2}) indices.push_back(2 * index + corner);
  }
  Graphics::DrawTriangles(*SharedMaterial(), nullptr, vertices, indices);
}

void LineRenderer::Describe(Fields& fields) {
  RibbonRenderer::Describe(fields);
  fields.Value("positions", positions);
  fields.Value("useWorldSpace", useWorldSpace);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> points = positions;
  if (useWorldSpace) return points;
  for (Vec3& point : points) point = GetTransform().TransformPoint(point);
  return points;
}

void TrailRenderer::Describe(Fields& fields) {
  RibbonRenderer::Describe(fields);
  fields.Value("time", time);
}

void TrailRenderer::SetTrailTime(float seconds) {
  time = seconds;
  if (time <= 0) marks.clear();
}

void TrailRenderer::Advance() {
  constexpr float kShortestStep = 0.02f;
  const Vec3 position = GetTransform().Position();
  // Small movements add no mark, which keeps the count down for a slow object. With a time of zero
  // or less, the loop below removes a new mark at once, so the trail stays clear.
  if (marks.empty() || Distance(marks.front().position, position) >= kShortestStep) {
    marks.push_front({position, Time::Now()});
  }
  while (!marks.empty() && Time::Now() - marks.back().time >= time) marks.pop_back();
}

void TrailRenderer::OnDisabled() {
  RibbonRenderer::OnDisabled();
  // Otherwise a trail enabled again elsewhere would stretch from its old place to the new one.
  marks.clear();
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
  std::vector<Vec3> points;
  for (const Mark& mark : marks) points.push_back(mark.position);
  return points;
}

}  // namespace kv

/*
 * Collects coloured lines and quads and hands them to Graphics when Draw is called. Wire shapes
 * come down to Line, and solid boxes to four corners per face. Draw leaves both lists filled, so
 * shapes pile up until Clear runs.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/global_reset.h"
#include "engine/core/resources.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace kv {
namespace {

std::vector<BatchVertex> lines;
std::vector<BatchVertex> faces;
const GlobalReset kReset(DebugDraw::Clear);

using Face = std::array<Vec3, 4>;

template <class Visit>
void ForEachFace(Vec3 center, Vec3 size, Visit visit) {
  const glm::mat3 half(size.x / 2, 0, 0, 0, size.y / 2, 0, 0, 0, size.z / 2);
  // For each axis the other two span the face. Its corners go round the edge in order, so visit
  // can use them as a quad or take neighbours as edges.
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 u = half[(axis + 1) % 3];
    const Vec3 v = half[(axis + 2) % 3];
    for (const Vec3 middle : {center - half[axis], center + half[axis]}) {
      visit(Face{middle - u - v, middle - u + v, middle + u + v, middle + u - v});
    }
  }
}

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color) {
  if (!Graphics::IsAvailable()) return;
  for (const Vec3 end : {from, to}) lines.push_back({end, {}, Color32::From(color)});
}

void DebugDraw::Box(Vec3 center, Vec3 size, Color color) {
  if (!Graphics::IsAvailable()) return;
  ForEachFace(center, size, [color](const Face& face) {
    for (const Vec3 corner : face) faces.push_back({corner, {}, Color32::From(color)});
  });
}

// Every edge is shared by two faces, and each draws two opposite edges of its own.
void DebugDraw::WireBox(Vec3 center, Vec3 size, Color color) {
  ForEachFace(center, size, [color](const Face& face) {
    // Both edges run along v, a different axis in each of the three rounds, so six faces give the
    // box's 12 edges without repeats.
    Line(face[0], face[1], color);
    Line(face[2], face[3], color);
  });
}

void DebugDraw::WireSphere(Vec3 center, float radius, Color color) {
  constexpr int kStepDegrees = 15;
  for (const auto& [axis, start] : {std::pair(kUp, kForward), {kRight, kUp}, {kForward, kRight}}) {
    // Steps of 15 give 24 chords to a circle, so a sphere is 72 lines.
    for (int degrees = 0; degrees < 360; degrees += kStepDegrees) {
      Line(center + AngleAxis(degrees, axis) * start * radius,
           center + AngleAxis(degrees + kStepDegrees, axis) * start * radius, color);
    }
  }
}

void DebugDraw::Clear() {
  lines.clear();
  faces.clear();
}

void DebugDraw::Draw() {
  if (lines.empty() && faces.empty()) return;
  const std::shared_ptr<Material> material = Resources::Load<Material>("Materials/Line");
  if (!material) return;
  Graphics::DrawQuads(*material, nullptr, faces);
  Graphics::DrawLines(*material, lines);
}

}  // namespace kv

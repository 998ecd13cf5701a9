// The triangles that every model is assembled from. Space is the game's: left-handed, y up, +z
// forward. A triangle faces along cross(b - a, c - a).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace kv::art {

struct Paint {
  Vec3 rgb{1};     // as displayed (sRGB), 0 to 1
  float glow = 0;  // 1 ignores the light

  bool operator==(const Paint&) const = default;
};

Paint Mix(const Paint& from, const Paint& to, float amount);

// The one or two joints that move a vertex.
struct Binding {
  int joint = 0;
  int second = 0;
  float secondWeight = 0;

  bool operator==(const Binding&) const = default;
};

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Paint paint;
  Binding binding;
};

using Triangle = std::array<Vertex, 3>;

struct Box {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
};

struct RayHit {
  float distance = 0;
  Vec3 normal{0};  // blended from the corners, as it is shaded
};

// Triangles share no vertices until they are written, so shapes can be cut and joined freely.
struct Mesh {
  std::vector<Triangle> triangles;

  // A triangle without area is dropped, so a ring may shrink to a point.
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void Append(const Mesh& other);

  // Keeps the faces outward when the matrix mirrors.
  void Transform(const Mat4& matrix);
  void TurnInsideOut();
  // Shades across every edge that bends by less than the angle; 0 gives facets.
  void ComputeNormals(float creaseDegrees);
  // Displaces every corner by up to `amount`. Corners that meet stay together.
  void Roughen(float amount, uint32_t seed);

  Box Extent() const;
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction) const;
  bool IsClosed() const;
  // Meaningful for closed meshes only.
  bool Contains(Vec3 point) const;

  template <class Visit>
  void ForEachVertex(Visit visit) {
    for (Triangle& triangle : triangles) {
      for (Vertex& vertex : triangle) visit(vertex);
    }
  }
};

Vec3 FaceNormal(const Triangle& triangle);

Mat4 Placement(Vec3 at, Quat turn, Vec3 size);

// A repeatable number from -1 to 1 for each key.
float Noise(uint32_t key);

}  // namespace kv::art

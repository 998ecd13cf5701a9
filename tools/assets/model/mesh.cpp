/*
 * Edits and measures loose triangles. CellOf rounds positions to a fine grid, and by matching
 * cells the normals, the roughening and the closed test treat touching triangles as joined, though
 * each keeps its own vertices. Intersect is the ray test behind both Raycast and Contains.
 * Contains counts crossings, so its answer depends on a mesh that IsClosed accepts.
 */
#include "assets/model/mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace kv::art {
namespace {

// Corners closer than this count as one.
constexpr float kWeldDistance = 1e-4f;

using Cell = std::array<long, 3>;

// Corners match when they round to the same cell: 0.50003 and 0.49998 both give 5000.
Cell CellOf(Vec3 position) {
  const Vec3 scaled = position / kWeldDistance;
  return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

// Points the way the triangle faces, with a length of twice its area.
Vec3 AreaNormal(const Triangle& triangle) {
  return glm::cross(triangle[1].position - triangle[0].position,
                    triangle[2].position - triangle[0].position);
}

float CornerAngle(const Triangle& triangle, size_t corner) {
  const Vec3 at = triangle[corner].position;
  const Vec3 next = glm::normalize(triangle[(corner + 1) % 3].position - at);
  const Vec3 previous = glm::normalize(triangle[(corner + 2) % 3].position - at);
  // Rounding can push the dot product just past 1, where acos would give NaN.
  return std::acos(std::clamp(glm::dot(next, previous), -1.0f, 1.0f));
}

// Hits either side of the triangle.
std::optional<RayHit> Intersect(const Triangle& triangle, Vec3 origin, Vec3 direction) {
  constexpr float kEdgeSlack = 1e-5f;  // so that no ray slips between two neighbours
  const Vec3 edge1 = triangle[1].position - triangle[0].position;
  const Vec3 edge2 = triangle[2].position - triangle[0].position;
  // Solves origin + direction * distance = corner 0 + edge1 * u + edge2 * v. The distance counts
  // in lengths of `direction`, so it is a true distance only for a unit vector.
  const Vec3 across = glm::cross(direction, edge2);
  const float determinant = glm::dot(edge1, across);
  // The ray runs along the triangle's plane, or nearly so, and the divisions below would blow up.
  if (std::abs(determinant) < 1e-10f) return std::nullopt;

  const Vec3 offset = origin - triangle[0].position;
  const Vec3 along = glm::cross(offset, edge1);
  const float u = glm::dot(offset, across) / determinant;
  const float v = glm::dot(direction, along) / determinant;
  const float distance = glm::dot(edge2, along) / determinant;
  if (u < -kEdgeSlack || v < -kEdgeSlack || u + v > 1 + kEdgeSlack || distance < 0) {
    return std::nullopt;
  }
  // u and v weigh corners 1 and 2, and corner 0 gets the rest: with both at 0.25 it counts for
  // half.
  const Vec3 normal =
      triangle[0].normal * (1 - u - v) + triangle[1].normal * u + triangle[2].normal * v;
  return RayHit{distance, glm::normalize(normal)};
}

}  // namespace

Paint Mix(const Paint& from, const Paint& to, float amount) {
  return {glm::mix(from.rgb, to.rgb, amount), glm::mix(from.glow, to.glow, amount)};
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  const Triangle triangle{a, b, c};
  if (glm::length(AreaNormal(triangle)) > 1e-7f) triangles.push_back(triangle);
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // Split along the line from a to c. The corners must go round the quad in order, or the halves
  // face different ways.
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Mesh::Append(const Mesh& other) {
  triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
}

void Mesh::Transform(const Mat4& matrix) {
  // The inverse transpose keeps normals square to their surface when the sizes differ by axis. It
  // needs a matrix that can be inverted, so no size may be 0.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  ForEachVertex([&](Vertex& vertex) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(normalMatrix * vertex.normal);
  });
  // A negative determinant means that the matrix mirrors, which would leave the triangles facing
  // inward.
  if (glm::determinant(matrix) >= 0) return;
  for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

void Mesh::TurnInsideOut() {
  for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
  ForEachVertex([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

void Mesh::ComputeNormals(float creaseDegrees) {
  struct Corner {
    // Points into `triangles`, which must not grow or shrink while `meetings` is in use.
    Vertex* vertex;
    Vec3 face;
    float angle;
  };
  std::map<Cell, std::vector<Corner>> meetings;
  for (Triangle& triangle : triangles) {
    for (size_t i = 0; i < 3; ++i) {
      meetings[CellOf(triangle[i].position)].push_back(
          {&triangle[i], FaceNormal(triangle), CornerAngle(triangle, i)});
    }
  }
  // The margin lets flat neighbours blend despite rounding: at 0 degrees the limit is 0.9999, not
  // 1.
  const float smoothAbove = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
  for (const auto& [cell, corners] : meetings) {
    for (const Corner& corner : corners) {
      Vec3 sum{0};
      for (const Corner& other : corners) {
        // Weighing by angle makes the result independent of how a face is cut: two triangles of 45
        // degrees pull as much as one of 90.
        if (glm::dot(corner.face, other.face) >= smoothAbove) sum += other.face * other.angle;
      }
      // Opposite faces can cancel out, and then the corner falls back on its own face's normal.
      corner.vertex->normal = glm::length(sum) > 1e-6f ? glm::normalize(sum) : corner.face;
    }
  }
}

void Mesh::Roughen(float amount, uint32_t seed) {
  std::map<Cell, Vec3> offsets;
  uint32_t key = seed * 7919;
  ForEachVertex([&](Vertex& vertex) {
    // Looked up by the position before it moves, so the first corner in a cell draws the offset
    // and the others reuse it. The draws follow the order of the triangles, so reordering them
    // changes the shape.
    const auto [entry, isNew] = offsets.try_emplace(CellOf(vertex.position));
    if (isNew) {
      entry->second = Vec3(Noise(key), Noise(key + 1), Noise(key + 2)) * amount;
      key += 3;
    }
    vertex.position += entry->second;
  });
}

Box Mesh::Extent() const {
  // An empty mesh has a box of no size at the origin.
  if (triangles.empty()) return {};
  Box box{triangles[0][0].position, triangles[0][0].position};
  for (const Triangle& triangle : triangles) {
    for (const Vertex& vertex : triangle) {
      box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
  }
  return box;
}

std::optional<RayHit> Mesh::Raycast(Vec3 origin, Vec3 direction) const {
  std::optional<RayHit> nearest;
  for (const Triangle& triangle : triangles) {
    const std::optional<RayHit> hit = Intersect(triangle, origin, direction);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

bool Mesh::IsClosed() const {
  std::map<std::pair<Cell, Cell>, int> balance;
  for (const Triangle& triangle : triangles) {
    for (size_t i = 0; i < 3; ++i) {
      const Cell from = CellOf(triangle[i].position);
      const Cell to = CellOf(triangle[(i + 1) % 3].position);
      // Both directions of an edge share one entry, where one adds 1 and the other takes 1 away.
      // In a closed mesh each edge is run equally often both ways, so every sum is 0. An empty
      // mesh counts as closed.
      balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

bool Mesh::Contains(Vec3 point) const {
  // Askew, because the edges of symmetrical shapes line up with the axes.
  const Vec3 direction{0.5381f, 0.7127f, 0.4499f};
  const auto crossings = std::ranges::count_if(triangles, [&](const Triangle& triangle) {
    return Intersect(triangle, point, direction).has_value();
  });
  // A ray from inside leaves once more than it enters, so the count is odd.
  return crossings % 2 == 1;
}

Vec3 FaceNormal(const Triangle& triangle) { return glm::normalize(AreaNormal(triangle)); }

Mat4 Placement(Vec3 at, Quat turn, Vec3 size) {
  // Sizes first, then turns, then moves: with size 2, no turn and `at` (0, 5, 0), the point (1, 0,
  // 0) lands on (2, 5, 0).
  return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(turn), size);
}

// Relies on unsigned overflow wrapping round. The low 16 bits of the result are spread over the
// range: 0 gives -1 and 65535 gives 1.
float Noise(uint32_t key) {
  key = (key ^ (key >> 16) ^ 0x9E3779B9u) * 0x7FEB352Du;
  key = (key ^ (key >> 15)) * 0x846CA68Bu;
  return static_cast<float>((key ^ (key >> 16)) & 0xFFFF) / 32767.5f - 1;
}

}  // namespace kv::art

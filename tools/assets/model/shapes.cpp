/*
 * Builds triangle meshes from profiles, paths and outlines. Lathe and Sweep join rings of points
 * with quads, BevelledBox turns each face outward by testing it against the origin, and Polygon,
 * Plate and Blade first bring their outline into one winding. BallProfile and SmoothPath only
 * prepare input for Lathe and Sweep, while Taper reshapes a mesh that is already built. No state
 * passes between calls; the rule they share is that corners run anticlockwise seen from outside.
 */
#include "assets/model/shapes.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace kv::art {
namespace {

Vertex Corner(Vec3 position, const Paint& paint, const Binding& binding = {}) {
  return {.position = position, .paint = paint, .binding = binding};
}

// (sin, cos) of the angle, pushed out towards the enclosing square.
Vec2 RoundedSquare(float angle, float squareness) {
  const Vec2 round{std::sin(angle), std::cos(angle)};
  // The larger of the two is at least 0.7, so the division cannot meet zero. At 45 degrees and
  // squareness 1, (0.71, 0.71) becomes the square's corner (1, 1).
  return glm::mix(round, round / std::max(std::abs(round.x), std::abs(round.y)), squareness);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The outline running from +x towards +y.
std::vector<Vec2> Wound(std::span<const Vec2> outline) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  // Twice the signed area, so only its sign matters. (0,0), (0,1), (1,0) sums to -1 and is
  // reversed.
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    area += Cross(points[i], points[(i + 1) % points.size()]);
  }
  if (area < 0) std::ranges::reverse(points);
  return points;
}

bool IsEar(std::span<const Vec2> points, Vec2 a, Vec2 b, Vec2 c) {
  // A straight or inward corner is no ear. Points are compared by value, so a repeat of a, b or c
  // does not block the cut, but another point on the triangle's edge does.
  if (Cross(b - a, c - b) <= 0) return false;
  return std::ranges::none_of(points, [&](Vec2 p) {
    return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
           Cross(a - c, p - c) >= 0;
  });
}

// Adds a face of a convex solid that holds the origin, whichever way its corners run.
void AddOutwardFace(Mesh& mesh, std::vector<Vec3> corners, const Paint& paint) {
  // On such a solid an outward normal never points against a corner of its own face. The first
  // three corners must not lie in one line, or there is no normal to test.
  if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) {
    std::ranges::reverse(corners);
  }
  for (size_t i = 2; i < corners.size(); ++i) {
    mesh.AddTriangle(Corner(corners[0], paint), Corner(corners[i - 1], paint),
                     Corner(corners[i], paint));
  }
}

// One ring of points about each point of the path, carried along it without twisting.
std::vector<std::vector<Vec3>> SweepRings(std::span<const PathPoint> path, int sides,
                                          float flatten) {
  std::vector<std::vector<Vec3>> rings;
  Vec3 side{1, 0, 0};
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 chord =
        path[std::min(i + 1, path.size() - 1)].position - path[i > 0 ? i - 1 : 0].position;
    const Vec3 tangent = glm::length(chord) > 0 ? glm::normalize(chord) : Vec3(0, 1, 0);
    // Within about 11 degrees of the path, the projection below would leave almost nothing of
    // `side` to normalise, so a new one is taken. For a path along +x this gives -y. Otherwise
    // `side` carries over from the previous point, which is what prevents twisting.
    if (std::abs(glm::dot(side, tangent)) > 0.98f) side = glm::cross(tangent, Vec3(0, 0, 1));
    side = glm::normalize(side - tangent * glm::dot(side, tangent));
    const Vec3 front = glm::cross(side, tangent) * flatten;

    std::vector<Vec3>& ring = rings.emplace_back();
    for (int rib = 0; rib < sides; ++rib) {
      const Vec2 around = RoundedSquare(2 * kPi * rib / sides, 0) * path[i].radius;
      ring.push_back(path[i].position + side * around.x + front * around.y);
    }
  }
  return rings;
}

}  // namespace

Mesh Lathe(std::span<const ProfilePoint> profile, const LatheStyle& style) {
  const float arc = glm::radians(style.arcDegrees);
  const auto point = [&](size_t ring, int rib) {
    const bool isOdd = rib % 2 == 1;
    // The arc is centred on pi, which is -z, so any gap opens around +z. With 270 degrees the ribs
    // run from 45 to 315. On a full turn the first and last rib coincide, so pleats need an even
    // number of sides to meet.
    const float angle = kPi - arc / 2 + arc * rib / style.sides;
    const float radius = profile[ring].radius * (isOdd ? 1 - style.pleat : 1);
    const Vec2 around = RoundedSquare(angle, style.squareness) * radius;
    return Vec3(around.x, profile[ring].height + (isOdd && ring == 0 ? style.hem : 0), around.y);
  };

  Mesh mesh;
  for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (int rib = 0; rib < style.sides; ++rib) {
      const Paint paint = style.check && (ring + rib) % 2 == 1 ? *style.check : profile[ring].paint;
      mesh.AddQuad(Corner(point(ring, rib), paint), Corner(point(ring, rib + 1), paint),
                   Corner(point(ring + 1, rib + 1), paint), Corner(point(ring + 1, rib), paint));
    }
  }
  return mesh;
}

std::vector<ProfilePoint> BallProfile(int rings, float squareness, float keep, const Paint& paint) {
  std::vector<ProfilePoint> profile;
  // Counts down because Lathe wants the profile from the bottom up. With 4 rings and `keep` 0.5
  // the angles are 90, 67.5, 45, 22.5 and 0 degrees, leaving the upper half.
  for (int ring = rings; ring >= 0; --ring) {
    const Vec2 point = RoundedSquare(kPi * keep * ring / rings, squareness) * 0.5f;
    // The sine of pi comes out as a tiny nonzero number; snapping it to 0 closes the pole in a
    // single point.
    profile.push_back({point.x < 1e-5f ? 0 : point.x, point.y, paint});
  }
  return profile;
}

Mesh BevelledBox(Vec3 size, float bevel, const Paint& paint) {
  const Vec3 half = size * 0.5f;
  // The lower limit keeps a flat middle on each face however large the bevel. A side of 2 with
  // bevel 0.25 gives 0.75, and with bevel 1 gives 0.05 instead of 0.
  const Vec3 inner = glm::max(half - bevel, half * 0.05f);
  // The corner of the face across `axis` that lies in the given octant.
  const auto corner = [&](int axis, Vec3 octant) {
    Vec3 point = inner;
    point[axis] = half[axis];
    return point * octant;
  };

  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    const int next = (axis + 1) % 3;
    const int last = (axis + 2) % 3;
    const auto octant = [&](float a, float b, float c) {
      Vec3 signs;
      signs[axis] = a;
      signs[next] = b;
      signs[last] = c;
      return signs;
    };
    for (const float a : {-1.0f, 1.0f}) {
      AddOutwardFace(mesh,
                     {corner(axis, octant(a, -1, -1)), corner(axis, octant(a, 1, -1)),
                      corner(axis, octant(a, 1, 1)), corner(axis, octant(a, -1, 1))},
                     paint);
      // The strip that bridges this face and the one across `next`. Three axes with two signs each
      // for a and b cover all 12 edges once.
      for (const float b : {-1.0f, 1.0f}) {
        AddOutwardFace(mesh,
                       {corner(axis, octant(a, b, -1)), corner(axis, octant(a, b, 1)),
                        corner(next, octant(a, b, 1)), corner(next, octant(a, b, -1))},
                       paint);
      }
    }
  }
  for (int bits = 0; bits < 8; ++bits) {
    const Vec3 octant{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
    AddOutwardFace(mesh, {corner(0, octant), corner(1, octant), corner(2, octant)}, paint);
  }
  return mesh;
}

Mesh Sweep(std::span<const PathPoint> path, const SweepStyle& style) {
  const int sides = style.sides;
  const std::vector<std::vector<Vec3>> rings = SweepRings(path, sides, style.flatten);
  // Paint comes from the start of the stretch, so a band has one colour, but the binding comes
  // from the ring itself, so neighbouring stretches bend together. The remainder joins the last
  // rib to the first.
  const auto vertex = [&](size_t ring, int rib, size_t stretch) {
    return Corner(rings[ring][rib % sides], path[stretch].paint, path[ring].binding);
  };

  Mesh mesh;
  // The path must hold at least one point, as the size is unsigned and would wrap below zero.
  const size_t last = path.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    for (int rib = 0; rib < sides; ++rib) {
      mesh.AddQuad(vertex(i, rib, i), vertex(i, rib + 1, i), vertex(i + 1, rib + 1, i),
                   vertex(i + 1, rib, i));
    }
  }
  for (int rib = 2; style.capped && rib < sides; ++rib) {
    // The two caps run in opposite orders so that each faces away from the tube.
    mesh.AddTriangle(vertex(0, 0, 0), vertex(0, rib, 0), vertex(0, rib - 1, 0));
    mesh.AddTriangle(vertex(last, 0, last), vertex(last, rib - 1, last), vertex(last, rib, last));
  }
  return mesh;
}

std::vector<PathPoint> SmoothPath(std::span<const PathPoint> path, int steps) {
  const int last = static_cast<int>(path.size()) - 1;
  const auto knot = [&](int i) {
    // The end points stand in for the neighbours they lack.
    const PathPoint& point = path[std::clamp(i, 0, last)];
    return Vec4(point.position, point.radius);
  };
  std::vector<PathPoint> curve;
  for (int i = 0; i < last; ++i) {
    for (int step = 0; step < steps; ++step) {
      const Vec4 point = glm::catmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2),
                                         static_cast<float>(step) / steps);
      // The curve can dip below its knots: radii 1, 0, 0, 0 give -0.06 halfway between the second
      // and third, which is raised to 0. Paint and binding are not blended but held from the start
      // of the stretch.
      curve.push_back({Vec3(point), std::max(point.w, 0.0f), path[i].paint, path[i].binding});
    }
  }
  // The steps stop short of each next knot, so the last point is added here. Three points with 4
  // steps make 2 * 4 + 1 = 9.
  curve.push_back(path.back());
  return curve;
}

Mesh Polygon(std::span<const Vec2> outline, const Paint& paint) {
  std::vector<Vec2> points = Wound(outline);
  Mesh mesh;
  // Snips one ear at a time, and gives up on an outline that crosses itself.
  for (size_t i = 0, misses = 0; points.size() >= 3 && misses < points.size(); ++i) {
    i %= points.size();
    const Vec2 a = points[(i + points.size() - 1) % points.size()];
    const Vec2 b = points[i];
    const Vec2 c = points[(i + 1) % points.size()];
    if (!IsEar(points, a, b, c)) {
      ++misses;
      continue;
    }
    mesh.AddTriangle(Corner({a, 0}, paint), Corner({b, 0}, paint), Corner({c, 0}, paint));
    // The next corner slides into this place and the loop's increment passes over it, which
    // spreads the cuts around the outline. A miss count as long as the outline means a full round
    // without an ear.
    points.erase(points.begin() + i);
    misses = 0;
  }
  return mesh;
}

Mesh Plate(std::span<const Vec2> outline, float depth, const Paint& paint) {
  const float half = depth / 2;
  Mesh mesh = Polygon(outline, paint);
  Mesh back = mesh;
  back.TurnInsideOut();
  mesh.ForEachVertex([&](Vertex& vertex) { vertex.position.z = half; });
  back.ForEachVertex([&](Vertex& vertex) { vertex.position.z = -half; });
  mesh.Append(back);

  const std::vector<Vec2> points = Wound(outline);
  // The walls face outward only because these points have been wound the same way as the front.
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % points.size()];
    mesh.AddQuad(Corner({a, -half}, paint), Corner({b, -half}, paint), Corner({b, half}, paint),
                 Corner({a, half}, paint));
  }
  return mesh;
}

Mesh Blade(std::span<const Vec2> outline, float depth, const Paint& paint) {
  const std::vector<Vec2> points = Wound(outline);
  Vec2 middle{0};
  // The mean of the corners, to which both sides fan. The outline may be concave, but each edge
  // must be in plain view of this point or the triangles overlap.
  for (const Vec2 point : points) middle += point / static_cast<float>(points.size());

  Mesh mesh;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vertex a = Corner({points[i], 0}, paint);
    const Vertex b = Corner({points[(i + 1) % points.size()], 0}, paint);
    mesh.AddTriangle(a, b, Corner({middle, depth / 2}, paint));
    mesh.AddTriangle(b, a, Corner({middle, -depth / 2}, paint));
  }
  return mesh;
}

void Taper(Mesh& mesh, float topScale) {
  const Box box = mesh.Extent();
  if (box.Size().y <= 0) return;
  mesh.ForEachVertex([&](Vertex& vertex) {
    // Scales about the y axis, not the mesh's own middle. With `topScale` 0.5, a vertex halfway up
    // keeps 0.75 of its x and z.
    const float scale = glm::mix(1.0f, topScale, (vertex.position.y - box.min.y) / box.Size().y);
    vertex.position *= Vec3(scale, 1, scale);
  });
}

}  // namespace kv::art

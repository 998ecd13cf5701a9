// The modelling kit's solids: lathed, bevelled, swept and cut from an outline. Each is made about
// the origin and without normals; call Mesh::ComputeNormals once it is in its place.
#pragma once

#include <span>

#include "assets/model/mesh.h"

namespace kv::art {

// A point of a lathe's profile. Its paint covers the band up to the next point.
struct ProfilePoint {
  float radius = 0;
  float height = 0;
  Paint paint;
};

struct LatheStyle {
  int sides = 8;
  float squareness = 0;        // 0 is round; towards 1 the section fills its square
  float arcDegrees = 360;      // less leaves a gap at the front
  float pleat = 0;             // every second rib is drawn in by this share of its radius
  float hem = 0;               // every second rib of the first ring is lifted by this much
  std::optional<Paint> check;  // every second facet takes this paint
};

// Turns a profile about the y axis. List it upward on the outside.
Mesh Lathe(std::span<const ProfilePoint> profile, const LatheStyle& style);

// The profile of a ball of diameter 1. `keep` below 1 leaves only that share, from the top down.
std::vector<ProfilePoint> BallProfile(int rings, float squareness, float keep, const Paint& paint);

Mesh BevelledBox(Vec3 size, float bevel, const Paint& paint);

// A point of a swept path. Its paint covers the stretch up to the next point.
struct PathPoint {
  Vec3 position{0};
  float radius = 0;
  Paint paint;
  Binding binding;
};

struct SweepStyle {
  int sides = 6;
  float flatten = 1;  // the section's depth over its width, which starts along x
  bool capped = true;
};

Mesh Sweep(std::span<const PathPoint> path, const SweepStyle& style);

// The same path as a curve, with `steps` stretches in place of each one.
std::vector<PathPoint> SmoothPath(std::span<const PathPoint> path, int steps);

// A flat polygon in the x-y plane, facing +z. The outline may be concave and run either way.
Mesh Polygon(std::span<const Vec2> outline, const Paint& paint);

// An outline given thickness along z.
Mesh Plate(std::span<const Vec2> outline, float depth, const Paint& paint);

// An outline with a sharp rim that swells to `depth` at its middle: blades, leaves, stars.
Mesh Blade(std::span<const Vec2> outline, float depth, const Paint& paint);

// Narrows a mesh evenly from its full width at the bottom to `topScale` at the top.
void Taper(Mesh& mesh, float topScale);

}  // namespace kv::art

/*
 * Draws a mesh as a shaded picture with cast shadows and ink lines. Render moves a copy of the
 * mesh into the camera's space, where the eye is the origin and +z runs away from it, and the
 * lights are fixed in that same space. ShadowMap and Render both fill their depths through Scan;
 * each visible pixel is then blended, shaded and stored. DrawInk needs the finished depths, and
 * shrinking comes last so that it smooths the lines too.
 */
#include "assets/picture/rasteriser.h"

#include <algorithm>
#include <limits>

namespace kv::art {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

// The lights follow the camera, as a photographer's would.
const Vec3 kToSun = glm::normalize(Vec3(-0.50f, 0.58f, -0.72f));
// Right, above and beyond the subject, while the sun stands left, above and on the viewer's side.
const Vec3 kToRimLight = glm::normalize(Vec3(0.85f, 0.40f, 0.35f));
const Vec3 kSunlight{1.06f, 1.02f, 0.95f};
const Vec3 kShade{0.74f, 0.68f, 0.82f};
const Vec3 kInk{0.09f, 0.07f, 0.15f};

constexpr int kShadowSize = 768;
constexpr float kShadowOffset = 0.04f;  // along the normal, against a surface shadowing itself
constexpr float kInkStep = 0.16f;       // a jump in depth that earns a line

// Calls `plot` with each pixel that the triangle covers and the weights of its corners there.
template <class Plot>
void Scan(const std::array<Vec3, 3>& corners, int width, int height, Plot plot) {
  const auto edge = [](Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  };
  const auto [a, b, c] = std::array<Vec2, 3>{corners[0], corners[1], corners[2]};
  const float area = edge(a, b, c);
  if (area == 0) return;
  const Vec2 size(width, height);
  // The limits differ so that a triangle wholly outside gives an empty range: off the left edge it
  // runs from 0 to -1, off the right from the width to one less.
  const glm::ivec2 first = glm::clamp(glm::min(a, glm::min(b, c)), Vec2(0), size);
  const glm::ivec2 last = glm::clamp(glm::max(a, glm::max(b, c)), Vec2(-1), size - 1.0f);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      // Dividing by the signed area makes the weights positive inside for either winding. For
      // (0,0), (4,0), (0,4) the pixel at 0,0 gets 12, 2 and 2 over 16, which is 0.75, 0.125 and
      // 0.125.
      const Vec3 weights = Vec3(edge(b, c, p), edge(c, a, p), edge(a, b, p)) / area;
      // The small tolerance keeps rounding from opening gaps along shared edges.
      if (std::min({weights.x, weights.y, weights.z}) >= -1e-5f) plot(x, y, weights);
    }
  }
}

// The nearest surface to the sun, over a square that holds the whole mesh.
class ShadowMap {
 public:
  explicit ShadowMap(const Mesh& mesh)
      : box(mesh.Extent()), depths(kShadowSize * kShadowSize, kFar) {
    for (const Triangle& triangle : mesh.triangles) {
      const std::array corners{Project(triangle[0].position), Project(triangle[1].position),
                               Project(triangle[2].position)};
      Scan(corners, kShadowSize, kShadowSize, [&](int x, int y, Vec3 weights) {
        float& depth = depths[y * kShadowSize + x];
        depth = std::min(depth, glm::dot(weights, Vec3(corners[0].z, corners[1].z, corners[2].z)));
      });
    }
  }

  // The share of nine samples around the point that the sun reaches, so a shadow's edge fades in
  // ninths. Texels that no triangle covered still hold kFar and count as lit.
  float Sunlit(Vec3 position, Vec3 normal) const {
    const Vec3 point = Project(position + normal * kShadowOffset);
    float lit = 0;
    for (int dy = -2; dy <= 2; dy += 2) {
      for (int dx = -2; dx <= 2; dx += 2) {
        const glm::ivec2 at =
            glm::clamp(glm::ivec2(point) + glm::ivec2(dx, dy), 0, kShadowSize - 1);
        lit += point.z < depths[at.y * kShadowSize + at.x] + kShadowOffset;
      }
    }
    return lit / 9;
  }

 private:
  Vec3 Project(Vec3 position) const {
    static const Vec3 right = glm::normalize(glm::cross(kToSun, Vec3(0, 1, 0)));
    static const Vec3 up = glm::cross(right, kToSun);
    const Vec3 offset = position - box.Center();
    // No point of the box is further from its centre than half the diagonal, so the result stays
    // within -0.5 to 0.5 whatever way the sun lies.
    const Vec2 flat = Vec2(glm::dot(offset, right), glm::dot(offset, up)) / glm::length(box.Size());
    return {(flat + 0.5f) * float(kShadowSize), -glm::dot(offset, kToSun)};
  }

  Box box;
  std::vector<float> depths;
};

Vec3 Light(const Vertex& point, float sunlit, Vec3 rimColour) {
  const float facing = glm::dot(point.normal, kToSun);
  // Two tones with a narrow step between them: a facing of 0.19 is half lit. A cast shadow falls
  // to the same shade as a surface turned away.
  const float lit = glm::smoothstep(0.14f, 0.24f, facing) * sunlit;
  // A little of the true curvature keeps both steps from looking cut out of paper.
  const Vec3 light = glm::mix(kShade, kSunlight, lit) * (0.94f + 0.08f * facing);
  // The eye is the origin, so this is 0 where the surface looks straight at it and 1 at the
  // silhouette.
  const float grazing = 1 + glm::dot(point.normal, glm::normalize(point.position));
  const float rim = glm::smoothstep(0.50f, 0.62f, grazing) *
                    glm::smoothstep(0.25f, 0.45f, glm::dot(point.normal, kToRimLight));
  const Vec3 colour = point.paint.rgb * light + rimColour * rim * (0.15f + 0.85f * point.paint.rgb);
  return glm::min(glm::mix(colour, point.paint.rgb, point.paint.glow), 1.0f);
}

Vertex Blend(const Triangle& triangle, Vec3 weights) {
  // Normal and paint start from zero because the weighted corners are added onto them.
  Vertex point{.normal = Vec3(0), .paint = {Vec3(0), 0}};
  for (int i = 0; i < 3; ++i) {
    point.position += triangle[i].position * weights[i];
    point.normal += triangle[i].normal * weights[i];
    point.paint.rgb += triangle[i].paint.rgb * weights[i];
    point.paint.glow += triangle[i].paint.glow * weights[i];
  }
  point.normal = glm::normalize(point.normal);
  return point;
}

// Darkens whatever lies just beside a nearer surface, the clear ground included.
void DrawInk(Picture& picture, const std::vector<float>& depths, float width) {
  constexpr int kDirections = 12;
  std::vector<glm::ivec2> reach;
  for (int i = 0; i < kDirections; ++i) {
    const float angle = 2 * kPi * i / kDirections;
    reach.push_back(glm::round(Vec2(std::cos(angle), std::sin(angle)) * width));
  }
  const glm::ivec2 last{picture.Width() - 1, picture.Height() - 1};
  for (int y = 0; y <= last.y; ++y) {
    for (int x = 0; x <= last.x; ++x) {
      const float depth = depths[y * picture.Width() + x];
      const bool isGround = depth == kFar;
      // Ground looks the full width away and a surface only half, so the outer line is thicker
      // than the inner ones. Ground holds kFar, so any covered pixel counts as nearer. Only depths
      // are read, so fresh ink cannot spread.
      const bool isBeside = std::ranges::any_of(reach, [&](glm::ivec2 step) {
        const auto at =
            glm::clamp(glm::ivec2(x, y) + (isGround ? step : step / 2), glm::ivec2(0), last);
        return depths[at.y * picture.Width() + at.x] < depth - kInkStep;
      });
      if (!isBeside) continue;
      picture.At(x, y) = {isGround ? kInk : glm::mix(Vec3(picture.At(x, y)), kInk, 0.7f), 1};
    }
  }
}

}  // namespace

Picture Render(const Mesh& mesh, const Shot& shot) {
  const Quat facing = Euler(shot.pitch, shot.yaw + 180, shot.roll);
  const Vec3 eye = shot.target - facing * Vec3(0, 0, shot.distance);
  Mesh seen = mesh;
  seen.Transform(glm::inverse(Placement(eye, facing, Vec3(1))));
  const std::optional<ShadowMap> shadows =
      shot.castShadows ? std::optional(ShadowMap(seen)) : std::nullopt;

  Picture picture(shot.width * shot.supersampling, shot.height * shot.supersampling);
  std::vector<float> depths(picture.Width() * picture.Height(), kFar);
  // At the target's distance, `span` units fill the picture's height. With height 1000, distance
  // 10 and span 2 this is 5000, so a unit there covers 500 pixels.
  const float focal = picture.Height() * shot.distance / shot.span;
  const Vec2 middle = Vec2(picture.Width(), picture.Height()) / 2.0f;
  // The whole mesh must lie in front of the eye, as z is a divisor. The third value is 1 / z
  // because that, unlike z, changes evenly across the screen.
  const auto project = [&](const Vertex& vertex) {
    const Vec3 at = vertex.position;
    return Vec3(middle + Vec2(at.x, -at.y) * focal / at.z, 1 / at.z);
  };

  for (const Triangle& triangle : seen.triangles) {
    // Keeps triangles that face the eye. Written as a negation, it also skips one whose normal is
    // not a number.
    if (!(glm::dot(FaceNormal(triangle), triangle[0].position) < 0)) continue;
    const std::array corners{project(triangle[0]), project(triangle[1]), project(triangle[2])};
    Scan(corners, picture.Width(), picture.Height(), [&](int x, int y, Vec3 weights) {
      // Corrects the weights for perspective. Halfway on screen between depths 2 and 6, the parts
      // 0.25 and 0.083 add up to 1/3, so the depth is 3 and the weights become 0.75 and 0.25.
      weights *= Vec3(corners[0].z, corners[1].z, corners[2].z);
      const float depth = 1 / (weights.x + weights.y + weights.z);
      if (depth >= depths[y * picture.Width() + x]) return;
      depths[y * picture.Width() + x] = depth;
      const Vertex point = Blend(triangle, weights * depth);
      const float sunlit = shadows ? shadows->Sunlit(point.position, point.normal) : 1;
      picture.At(x, y) = {Light(point, sunlit, shot.rim), 1};
    });
  }
  // The width is scaled up here because the shrinking below divides it again.
  if (shot.ink > 0) DrawInk(picture, depths, shot.ink * shot.supersampling);
  return picture.Shrunk(shot.supersampling);
}

}  // namespace kv::art

/*
 * Paints three pictures of a model by one recipe: look up the backdrop's colour, render the mesh
 * on a clear ground, then let Shade lay scenery behind each pixel and cut the result to a shape.
 * Medallion and stone share Face, which aims at a marker on the model; the card frames the whole
 * figure by its measured extent. The painting code works in half widths, with the middle at 0 and
 * y upwards, and Coverage turns distances in them into soft edges one pixel wide.
 */
#include "assets/units/portraits.h"

#include "assets/picture/rasteriser.h"

namespace kv::art {
namespace {

constexpr int kIconSize = 160;
constexpr int kCardWidth = 360;
constexpr int kCardHeight = 480;
constexpr float kCardCorner = 0.14f;  // in half widths
constexpr int kStoneSides = 6;

const Vec3 kNight{0.08f, 0.10f, 0.20f};
const Vec3 kWarmWhite{1, 0.97f, 0.86f};

Vec3 Backdrop(const Model& model, const Sitting& sitting) {
  const std::optional<Paint> paint = model.palette.Find(sitting.backdrop);
  if (!paint) throw std::invalid_argument("there is no colour '" + sitting.backdrop + "'");
  return paint->rgb;
}

// How much of a pixel lies inside an edge that is `beyond` half widths behind it.
float Coverage(float beyond, int width) { return Clamp01(0.5f - beyond * width / 2); }

// Rays of light from behind the sitter, fading into the dusk.
Vec3 Sunburst(Vec2 place, Vec3 colour) {
  // A whole number, so that the sine is the same on both sides of the angle's wrap and no seam
  // shows below the centre.
  constexpr float kRays = 11;
  const float distance = Length(place);
  const float ray = glm::smoothstep(-0.08f, 0.08f, std::sin(std::atan2(place.x, place.y) * kRays));
  const Vec3 lit = Lerp(colour, kWarmWhite, 0.6f * (1 - distance) + 0.1f * ray);
  return Lerp(lit, kNight, 0.62f * glm::smoothstep(0.55f, 1.9f, distance));
}

Picture Face(const Model& model, const Sitting& sitting, float span) {
  const auto marker = model.markers.find("Face");
  if (marker == model.markers.end()) throw std::invalid_argument("a portrait needs a marker Face");
  // Mesh and marker are taken from the same pose, or the camera would miss the face.
  return Render(model.MeshAt("Idle", 0),
                {.width = kIconSize,
                 .height = kIconSize,
                 .target = model.MarkerAt(marker->second, model.PoseAt("Idle", 0)),
                 .span = span,
                 .yaw = sitting.yaw,
                 .pitch = 8,
                 .ink = 1.8f});
}

// Two ranges of hills under the sunburst.
Vec3 Highland(Vec2 place, Vec3 colour) {
  Vec3 scene = Sunburst(place - Vec2(0, 0.25f), colour);
  // The height of the ridge at this x; whatever lies below it is covered. The layers are painted
  // from back to front, so the near hills hide the foot of these.
  const float far = -0.38f + 0.1f * std::sin(place.x * 3.4f + 2) + 0.04f * std::sin(place.x * 9);
  const float near = -0.72f - 0.13f * place.x * place.x;
  scene = Lerp(scene, Lerp(colour, kNight, 0.42f), Coverage(place.y - far, kCardWidth));
  // Darkens downwards: at the card's lower edge, y = -1.33, the middle is 0.58 + 0.45 * 0.61,
  // about 0.86 of the way to night.
  const Vec3 ground = Lerp(colour, kNight, 0.58f + 0.45f * (near - place.y));
  return Lerp(scene, ground, Coverage(place.y - near, kCardWidth));
}

}  // namespace

Picture PaintMedallion(const Model& model, const Sitting& sitting) {
  const Vec3 colour = Backdrop(model, sitting);
  Picture picture = Face(model, sitting, sitting.span);
  picture.Shade([&](Vec2 place, Vec4 pixel) {
    const float radius = Length(place);
    const Vec3 inside = Over(pixel, {Sunburst(place * 0.8f, colour), 1});
    // Night shows between 0.955 and 0.99, a ring of 0.035 * 80 = 2.8 pixels. The outer edge stays
    // 0.8 pixels clear of the border, which leaves room for its soft half pixel.
    const Vec3 framed = Lerp(kNight, inside, Coverage(radius - 0.955f, kIconSize));
    return Vec4(framed, 1) * Coverage(radius - 0.99f, kIconSize);
  });
  return picture;
}

Picture PaintCard(const Model& model, const Sitting& sitting) {
  const Vec3 colour = Backdrop(model, sitting);
  const Mesh mesh = model.MeshAt("Idle_Lobby", 0.6f);
  const float yaw = sitting.yaw + 4;

  // As large as the card can hold, with the feet on the shadow.
  Mesh seen = mesh;
  // Turned as the camera will see it, so that the box gives the visible width. The unturned mesh
  // is what gets rendered, with the camera moved instead.
  seen.Transform(glm::mat4_cast(Euler(0, -yaw, 0)));
  const Box box = seen.Extent();
  // The span covers the height, and the width gets 360 / 480 of it, so 1.34 times the figure's
  // width just fits: 1.34 * 0.75 is about 1.
  const float span = std::max(box.max.y * 1.24f, box.Size().x * 1.34f);
  // The box's centre is in the turned space, so it is turned back. The middle of the picture lies
  // 0.385 spans above the ground, which puts the feet about 1.03 half widths below it, near the
  // shadow's centre at -1.04.
  const Vec3 target = Euler(0, yaw, 0) * Vec3(box.Center().x, span * 0.385f, 0);
  Picture picture = Render(mesh, {.width = kCardWidth,
                                  .height = kCardHeight,
                                  .supersampling = 2,
                                  .target = target,
                                  .span = span,
                                  .yaw = yaw,
                                  .pitch = 10,
                                  .ink = 3});

  const Vec2 half{1, float(kCardHeight) / kCardWidth};
  picture.Shade([&](Vec2 place, Vec4 pixel) {
    const float shadow =
        1 - glm::smoothstep(0.6f, 1.0f, Length((place - Vec2(0, -1.04f)) / Vec2(0.72f, 0.17f)));
    const Vec3 scene = Lerp(Highland(place, colour), kNight * 0.6f, shadow * 0.6f);
    // The distance to a rectangle shrunk by the corner's radius, less that radius. At (1, 0) it is
    // 0.14 - 0.14 = 0, on the edge; at the very corner it is 0.198 - 0.14, some 10 pixels outside.
    const float beyond = Length(glm::max(glm::abs(place) - half + kCardCorner, 0.0f)) - kCardCorner;
    return Over(pixel, {scene, 1}) * Coverage(beyond, kCardWidth);
  });
  return picture;
}

Picture PaintStone(const Model& model, const Sitting& sitting) {
  constexpr float kTable = 0.63f;  // the flat middle, which shows the face
  constexpr float kGirdle = 0.81f;
  constexpr float kOutline = 0.855f;
  const Vec3 colour = Backdrop(model, sitting);
  const Vec2 toLight = glm::normalize(Vec2(-0.6f, 0.8f));

  // The wider span makes the face smaller, as it has to fit the table and not the whole picture.
  Picture picture = Face(model, sitting, sitting.span * 1.3f);
  picture.Shade([&](Vec2 place, Vec4 pixel) {
    const float wedge = 2 * kPi / kStoneSides;
    // Snaps to the nearest of the six facets, 60 degrees apart: 50 becomes 60. The distance along
    // that facet's direction, `out`, is then constant on the sides of a hexagon.
    const float angle = std::round(std::atan2(place.y, place.x) / wedge) * wedge;
    const Vec2 facet{std::cos(angle), std::sin(angle)};
    const float out = glm::dot(place, facet);
    const float light = glm::dot(facet, toLight);

    const float sheen = std::abs(glm::dot(place, toLight) - 0.45f) < 0.08f ? 0.2f : 0;
    const Vec3 table = Lerp(Vec3(Over(pixel, {Lerp(colour, kNight, 0.3f), 1})), kWarmWhite, sheen);
    const Vec3 bevel = Lerp(colour, light > 0 ? kWarmWhite : kNight, std::abs(light) * 0.6f);
    // From the outside in, since each step paints over a smaller hexagon: the dark outline, the
    // bevel, a light line of 0.025 * 80 = 2 pixels, and the table.
    Vec3 gem = Lerp(kNight, bevel, Coverage(out - kGirdle, kIconSize));
    gem = Lerp(gem, kWarmWhite, 0.7f * Coverage(out - kTable - 0.025f, kIconSize));
    gem = Lerp(gem, table, Coverage(out - kTable, kIconSize));
    return Vec4(gem, 1) * Coverage(out - kOutline, kIconSize);
  });
  return picture;
}

}  // namespace kv::art

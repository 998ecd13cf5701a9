/*
 * Colours two pictures point by point, from the signed distances to walls, lanes, courts, camps
 * and bushes that Site answers. PaintGround first flattens the props into two shadow fields, then
 * lays each pixel's colour in layers: land, shadows, springs and last the forest. Each layer takes
 * the colour so far and returns it changed, so the order of calls decides what covers what.
 * PaintMinimap goes through Charted instead, with fewer layers. Randomness comes from Chance and
 * Swell by position and salt, so nothing is remembered between pixels.
 */
#include "assets/arena/ground_painter.h"

namespace kv::art {
namespace {

using glm::mix;
using glm::smoothstep;

constexpr int kGroundPixels = 2048;
constexpr int kMinimapPixels = 435;
// About half a pixel of the ground: the softness of a crisp edge.
constexpr float kCrisp = 0.025f;
// The sun of the shadows hangs lower than that of the shading, for a late afternoon.
constexpr float kShadowStretch = 1.35f;
constexpr float kFlagstone = 0.8f;

const Vec3 kGrass = Rgb(0x6DAA55);
const Vec3 kDryGrass = Rgb(0x8DB85A);
const Vec3 kLushGrass = Rgb(0x559A55);
const Vec3 kLane = Rgb(0xD8BE8A);
const Vec3 kEarth = Rgb(0xB39A68);
const Vec3 kPaving = Rgb(0xC4BDAE);
const Vec3 kJoint = Rgb(0x8C8C76);
const Vec3 kRock = Rgb(0x7B8494);
const Vec3 kBush = Rgb(0x2F7A4D);
const Vec3 kNeutral = Rgb(0xF2C14E);
const Vec3 kSides[]{Rgb(0x3D9BFF), Rgb(0xFF4D5E)};
const Vec3 kSpringGlows[]{Rgb(0xB5F6FF), Rgb(0xFFDDC2)};
const Vec3 kShade{0.60f, 0.68f, 0.82f};

// Swells of three sizes, from -0.5 to 0.5, turned so that their grids do not show.
float Ragged(Vec2 point, int salt) {
  // Each turn also scales by 2.3, so the swells are about 1, 0.43 and 0.19 wide. The weights below
  // add up to 1, which keeps the result within 0.5 of 0. Salts up to `salt` + 2 are taken, so
  // unrelated patterns need salts 3 apart.
  const glm::mat2 turn(1.84f, 1.38f, -1.38f, 1.84f);
  return Swell(point, salt) * 0.55f + Swell(turn * point, salt + 1) * 0.3f +
         Swell(turn * turn * point, salt + 2) * 0.15f - 0.5f;
}

// One thing somewhere in each cell of a grid.
struct Speck {
  Speck(Vec2 point, float spacing, int salt) {
    const glm::ivec2 cell = glm::floor(point / spacing);
    // The middle keeps to the central half of the cell. A point looks at its own cell alone, so a
    // shape that reaches a quarter of `spacing` or more can be cut off at the border. Grit reaches
    // 0.14 + 0.03 + 0.025 = 0.195 along an axis, within 0.9 / 4 = 0.225.
    const Vec2 place = Vec2(Chance(cell, salt), Chance(cell, salt + 1)) * 0.5f + 0.25f;
    offset = point - (Vec2(cell) + place) * spacing;
    lot = Chance(cell, salt + 2);
  }

  Vec2 offset;  // From its middle.
  float lot;
};

Vec3 Meadow(Vec2 point) {
  const float patch = Ragged(point / 5.0f, 10) + (Swell(point * Vec2(7, 3), 13) - 0.5f) * 0.05f;
  Vec3 colour = mix(kGrass, kDryGrass, Swell(point / 11.0f, 14) * 0.45f);
  // Dry above 0.1 and lush below -0.1: with a softness of 0.025 the two never overlap, and plain
  // grass is left between them.
  colour = mix(colour, kDryGrass, Within(0.1f - patch, 0.025f) * 0.42f);
  colour = mix(colour, kLushGrass, Within(patch + 0.1f, 0.025f) * 0.5f);

  // Three brush strokes fan out from each root.
  const Speck tuft(point, 0.8f, 15);
  // The lot settles the whole tuft: none above 0.55, a light one below 0.2 and a dark one between.
  if (tuft.lot > 0.55f) return colour;
  const float rise = tuft.offset.y + 0.15f;
  const float across = std::abs(tuft.offset.x);
  // The middle stroke stands at 0 and the mirrored outer ones lean away, from 0.05 at the root to
  // 0.05 + 0.3 * 0.45 = 0.185 at the tip. Half their width shrinks from 0.035 to 0.008 on the way.
  const float toStroke = std::min(across, std::abs(across - 0.05f - rise * 0.45f));
  const float stroke = Within(toStroke - 0.035f + rise * 0.09f, kCrisp) *
                       Within(std::abs(tuft.offset.y) - 0.15f, kCrisp);
  return colour * (1 + stroke * (tuft.lot < 0.2f ? 0.11f : -0.11f));
}

// Bare earth where `distance` is below 0, with a ragged verge of worn grass.
Vec3 Trodden(Vec3 grass, Vec2 point, float distance, Vec3 earth) {
  // Leaves no seam: the raggedness below shifts the edge by at most 0.65 + 0.15 = 0.8, so from
  // here on it would be above 1.2, and the worn verge ends at 1.1.
  if (distance > 2) return grass;
  const float edge =
      distance + Ragged(point / 2.2f, 20) * 1.3f + (Swell(point * Vec2(6, 3), 23) - 0.5f) * 0.3f;
  grass = mix(grass, kDryGrass * 1.04f, Within(edge - 0.4f, 0.7f) * 0.7f);

  Vec3 colour = mix(mix(earth, kEarth, 0.55f), earth, Within(edge + 0.55f, 0.45f));
  const float dust = Ragged(point / 1.7f, 24);
  colour *= 1 + Within(0.12f - dust, 0.02f) * 0.035f - Within(dust + 0.14f, 0.02f) * 0.04f;
  const Speck grit(point, 0.9f, 27);
  if (grit.lot < 0.3f) {
    const float radius = 0.05f + grit.lot * 0.3f;
    // The pebble's shadow, slid away from the sun. It must come before the pebble, which covers
    // all but a sliver of it.
    colour *= 1 - Within(glm::length(grit.offset - Vec2(0.03f)) - radius, kCrisp) * 0.16f;
    colour = mix(colour, earth * 1.07f, Within(glm::length(grit.offset) - radius, kCrisp));
  }
  // Comes last, so that dust and grit stop at the ragged edge too.
  return mix(grass, colour, Within(edge, 0.09f));
}

struct Flagstone {
  glm::ivec2 id;
  Vec2 center;
  float inset;    // How far the point lies within its edge.
  float sunward;  // From -1 to 1: how far the point lies towards the sun from its middle.
};

// Distance to the edge of a rectangle with rounded corners, above 0 inside. It levels off at
// kCorner, so it tells rim from middle but not how deep a point lies.
float InsetOf(Vec2 offset, Vec2 size) {
  constexpr float kCorner = 0.16f;
  const Vec2 beyond = glm::abs(offset) - size / 2.0f + kCorner;
  return kCorner - glm::length(glm::max(beyond, 0.0f));
}

float Sunward(Vec2 offset) {
  // The 0.01 avoids a division by zero in the very middle, where the answer becomes 0.
  return glm::dot(offset, Vec2(kTowardsSun.x, kTowardsSun.z)) / (glm::length(offset) + 0.01f);
}

// Stones are laid in rings about a court's middle.
Flagstone RingStone(Vec2 point, Vec2 middle) {
  const Vec2 offset = point - middle;
  const float radius = glm::length(offset);
  const int ring = ToInt(radius / kFlagstone);
  const float ringRadius = (ring + 0.5f) * kFlagstone;
  // Four more stones for each ring keep their length alike as the rings widen: ring 1 has 8 of
  // about 0.94, ring 8 has 36 of about 1.19.
  const int count = 4 + ring * 4;
  const float arc = 2 * kPi / count;
  const float stagger = Chance({ring, 0}, 30);
  // atan2 gives half a turn to either side of 0, so `count` is added to keep the place positive.
  // The extra full turn drops out of the sine and cosine below, and out of the id by the
  // remainder.
  const float place = std::atan2(offset.y, offset.x) / arc + stagger + count;
  const float angle = (std::floor(place) + 0.5f - stagger) * arc;
  const Vec2 center = middle + Vec2(std::cos(angle), std::sin(angle)) * ringRadius;
  const Vec2 within((glm::fract(place) - 0.5f) * arc * radius, radius - ringRadius);
  return {{ring, ToInt(place) % count},
          center,
          InsetOf(within, {arc * radius, kFlagstone}),
          Sunward(point - center)};
}

Vec3 LayStone(Vec3 under, const Flagstone& stone, Vec3 colour, Vec2 point) {
  // Wears the outline back by 0.02 to 0.055, unevenly, so that no edge is quite straight.
  const float inset = stone.inset - 0.02f - Swell(point * 2.5f, 31) * 0.035f;
  colour *= 0.94f + Chance(stone.id, 32) * 0.1f + Ragged(point * 1.5f, 33) * 0.05f;
  // Tilts the rim: the side towards the sun is lightened, the far side darkened, and from 0.09
  // inwards the stone is flat.
  colour *= 1 + Within(inset - 0.06f, 0.03f) * stone.sunward * 0.12f;
  // The joint's colour is strong under the stone's full outline, where the worn edge bares it, and
  // only a tint in the gap beyond.
  under = mix(under, kJoint, Within(-stone.inset, kCrisp) * 0.55f + 0.15f);
  return mix(under, colour, Within(-inset, kCrisp));
}

// Grass has taken the outer stones here and there, and most of those that no side keeps.
Vec3 Paved(Vec3 colour, Vec2 point, const Court& court) {
  if (glm::distance(point, court.center) >= court.radius) return colour;
  const Flagstone stone = RingStone(point, court.center);
  // Measured from the stone's middle, not from the point, so that a stone stays or goes as a
  // whole.
  const float radius = glm::distance(stone.center, court.center);
  const bool isKept = court.side != Court::kNeutral;
  // The chance that a stone is gone. In the outer ring of the neutral court, with radius 4.8, the
  // stones' middles lie at 4.4, which gives 0.74 * 0.8 = 0.59.
  const float decay = isKept ? smoothstep(court.radius - 1.5f, court.radius + 1, radius) * 0.7f
                             : smoothstep(2.0f, court.radius + 0.8f, radius) * 0.8f;
  // Ids repeat from court to court, so the draw goes by the stone's place on the map; otherwise
  // courts would lose the same stones.
  if (Chance(glm::floor(stone.center * 9.0f), 36) < decay) return colour;

  Vec3 paving = mix(kPaving, kLane, Chance(stone.id, 37) * 0.35f);
  // Rings lie one kFlagstone apart, so at most one is coloured: an inlay of 2 picks ring 2, whose
  // middle line is at 2.0.
  if (std::abs(radius - court.inlay) < kFlagstone / 2) {
    paving = mix(paving, isKept ? kSides[court.side] : kNeutral, isKept ? 0.55f : 0.4f);
  }
  // The more decayed the spot, the lower the bar for moss: 0.34 where decay is 0, but 0.07 where
  // it is 0.6.
  const float moss = Within(0.34f - decay * 0.45f - Ragged(point / 1.3f, 38), 0.06f);
  return LayStone(colour, stone, mix(paving, kDryGrass, moss * 0.5f), point);
}

// What is left of the old road shows through the lanes in patches.
Vec3 OldRoad(Vec3 colour, Vec2 point, const Site& site) {
  if (site.ToLane(point) > 0) return colour;
  const Vec2 size(1.1f, kFlagstone);
  const glm::mat2 turn(0.94f, 0.34f, -0.34f, 0.94f);
  Vec2 place = turn * point / size;
  const float stagger = Chance({0, ToInt(std::floor(place.y))}, 41);
  place.x += stagger;
  const Vec2 within = (glm::fract(place) - 0.5f) * size;
  // A vector times a matrix uses the transpose, which for a pure turn is the inverse, so this
  // leads back to the map's axes.
  const Vec2 center = point - within * turn;
  const Flagstone stone{glm::floor(place), center, InsetOf(within, size) - 0.02f,
                        Sunward(point - center)};
  // Asked at the stone's middle, so whole stones show. The wide swell weighs 0.7 and the stone's
  // own lot 0.3, so stones survive in clusters with frayed borders: below a swell of about 0.51 no
  // lot is enough.
  if (site.ToLane(center) > -0.8f || site.ToCourt(center) < 0.7f ||
      Swell(center / 3.0f, 42) * 0.7f + Chance(stone.id, 43) * 0.3f < 0.66f) {
    return colour;
  }
  const Vec3 laid = LayStone(colour, stone, mix(kPaving, kLane, 0.45f), point);
  // LayStone tints the gap around a stone as well. Keeping only the outline prevents a square of
  // that tint around each lone stone.
  return mix(colour, laid, Within(-stone.inset, kCrisp));
}

// A shallow pool that shines from its middle, within a kerb. No shadow falls on it.
Vec3 Spring(Vec3 colour, Vec2 point, const ArenaLayout& layout, int side) {
  const Vec2 offset = point - layout.sides[side].heroes.front();
  const float radius = glm::length(offset);
  const float shore = radius - layout.springRadius;
  if (shore > 3) return colour;
  const Vec3 glow = kSpringGlows[side];
  colour = mix(colour, glow, Within(shore - 0.5f, 2.2f) * 0.7f);
  // Discs laid over one another, largest first: what stays visible of the kerb is a dark rim from
  // 0.3 to 0.24 and a pale ring from there to the water at -0.05.
  colour = mix(colour, kJoint * 0.8f, Within(shore - 0.3f, kCrisp));
  colour = mix(colour, Rgb(0xF5F1E6), Within(shore - 0.24f, kCrisp));

  Vec3 water = mix(kSides[side], glow, 0.2f + Within(shore + 1.7f, 1.9f) * 0.85f);
  const float glint = Within(std::abs(Ragged(point * 0.9f, 50)) - 0.012f, 0.025f);
  const float ripple = Within(std::abs(glm::fract(radius / 1.1f) - 0.5f) - 0.02f, 0.04f);
  water = mix(water, Vec3(1), glint * 0.35f + ripple * Swell(point, 53) * 0.5f);
  // The kerb's shade on the water, widest on the side towards the sun, whose kerb stands between
  // the two, and almost nothing opposite.
  water *= 1 - Within(-shore - 0.22f * (1 + Sunward(offset)), 0.08f) * 0.2f;
  return mix(colour, water, Within(shore + 0.05f, kCrisp));
}

Vec3 Land(Vec2 point, const Site& site) {
  const float toWall = site.ToWall(point);
  Vec3 colour = mix(Meadow(point), kLushGrass, Within(toWall - 0.6f, 1.6f) * 0.6f);
  // Lanes and courts are joined before painting, so they share one verge with no line where they
  // meet. The 0.5 holds the earth back inside a court's rim.
  colour = Trodden(colour, point, std::min(site.ToLane(point), site.ToCourt(point) + 0.5f), kLane);
  colour = Trodden(colour, point, site.ToCamp(point), kEarth);
  colour = OldRoad(colour, point, site);
  for (const Court& court : site.courts) colour = Paved(colour, point, court);

  colour = mix(colour, kBush * 1.1f, Within(site.ToBush(point), 0.2f));
  return mix(colour, mix(kLushGrass, kRock, 0.45f), Within(toWall + 0.15f, 0.25f));
}

// Where the props fall on the ground when each point slides by `slant` for each unit of height.
Field Silhouettes(const Mesh& props, Vec2 slant, int cells, float blur) {
  // Cells are set to 1 rather than added to, so overlapping props do not darken twice. The blur
  // has to wait until every triangle is in.
  Field field(cells, kPaintedSize);
  const auto fall = [slant](const Vertex& vertex) {
    return Vec2(vertex.position.x, vertex.position.z) + slant * std::max(vertex.position.y, 0.0f);
  };
  for (const auto& [a, b, c] : props.triangles) field.Cover(fall(a), fall(b), fall(c));
  field.Blur(blur);
  return field;
}

Vec3 Charted(Vec2 point, const Site& site) {
  constexpr float kEdge = 0.12f;
  const auto wall = [&](Vec2 at) {
    // The average rounds the steps of the tiles off.
    float sum = 0;
    for (const Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      sum += site.ToWall(at + step * 0.5f);
    }
    return sum / 4;
  };
  Vec3 colour = mix(kLushGrass, kGrass, 0.5f + Ragged(point / 6.0f, 10));
  const float toRoad = std::min(site.ToLane(point) + 0.2f, site.ToCourt(point) + 0.8f);
  // Wider than the lane by 0.35 and painted before it, so that a rim of earth remains as an
  // outline.
  colour = mix(colour, kEarth, Within(std::min(toRoad - 0.35f, site.ToCamp(point) + 0.6f), kEdge));
  colour = mix(colour, kLane, Within(toRoad, kEdge));
  colour = mix(colour, kNeutral, Within(site.ToCamp(point) + 1.8f, kEdge));
  for (const Court& court : site.courts) {
    if (court.side == Court::kNeutral) continue;
    const float toCourt = glm::distance(point, court.center) - court.radius + 0.6f;
    colour = mix(colour, mix(kPaving, kSides[court.side], 0.25f), Within(toCourt, kEdge));
  }
  for (const int side : {0, 1}) {
    const float radius = glm::distance(point, site.layout.sides[side].heroes.front());
    const Vec3 water = mix(kSpringGlows[side], kSides[side], radius / site.layout.springRadius);
    colour = mix(colour, water, Within(radius - site.layout.springRadius, kEdge));
  }
  colour = mix(colour, kBush, Within(site.ToBush(point), kEdge));
  // Looks up the wall to the north-west, so the shade falls on the ground south-east of walls.
  colour = mix(colour, colour * kShade, Within(wall(point + Vec2(-0.4f, 0.5f)), 0.3f));

  const float toWall = wall(point);
  const Vec3 top = mix(kRock, kForestFloor * 0.8f, Within(toWall + 3.1f, 0.4f));
  // Inwards from its face, a wall is a dark outline 0.2 wide, then rock, then forest from about
  // 3.1 deep.
  return mix(colour, mix(kRock * 0.55f, top, Within(toWall + 0.2f, kEdge)), Within(toWall, kEdge));
}

}  // namespace

Picture PaintGround(const Site& site, const Mesh& props) {
  // The slide for each unit of height, about 0.98 east and 0.86 north: the top of a rock 2 high
  // throws its shadow some 1.95 and 1.73 away.
  const Vec2 slant = -Vec2(kTowardsSun.x, kTowardsSun.z) / kTowardsSun.y * kShadowStretch;
  const Field shadows = Silhouettes(props, slant, kGroundPixels * 3 / 4, 0.1f);
  // Without a slant this is the props' own footprint. Coarse and widely blurred, it darkens the
  // ground around their feet on every side.
  const Field shelter = Silhouettes(props, Vec2(0), kGroundPixels / 4, 0.7f);

  Picture picture(kGroundPixels, kGroundPixels);
  picture.Shade([&](Vec2 place, Vec4) {
    const Vec2 point = place * (kPaintedSize / 2);
    const float toEdge = kPaintedSize / 2 - std::max(std::abs(point.x), std::abs(point.y));
    // Reaches 1 at 4.5 inside a wall or 0.1 from the picture's edge, so the border is plain
    // kForestFloor and meets the ground beyond without a seam. Such pixels skip all the other
    // work.
    const float forest = std::max(Within(site.ToWall(point) + 3, 1.5f), Within(toEdge - 1, 0.9f));
    if (forest >= 1) return Vec4(kForestFloor, 1);
    Vec3 colour = Land(point, site);
    colour *= mix(Vec3(1), kShade, shadows.At(point) * 0.85f);
    colour *= mix(Vec3(1), kShade, shelter.At(point) * 0.7f);
    // Must follow the two shadow steps, as the water is to stay bright, but precede the fade into
    // the forest.
    for (const int side : {0, 1}) colour = Spring(colour, point, site.layout, side);
    return Vec4(mix(colour, kForestFloor, forest), 1);
  });
  return picture;
}

Picture PaintMinimap(const Site& site) {
  Picture picture(kMinimapPixels, kMinimapPixels);
  picture.Shade([&](Vec2 place, Vec4) {
    return Vec4(Charted(place * (VexTileMap::kAllRowLength / 2), site), 1);
  });
  return picture;
}

}  // namespace kv::art

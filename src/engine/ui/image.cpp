/*
 * Works out which shapes an Image or RawImage needs and hands them to the CanvasPainter. Both
 * Paint methods fit the picture to the rectangle as a Patch, which ties an area to its texture
 * coordinates, then crop it and draw a quad or a fan. An Image may also be cut into nine cells or
 * swept as a sector. Begin must succeed before anything is drawn or the painter's resolution is
 * read.
 */
#include "engine/ui/image.h"

#include "engine/core/fields.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/canvas_painter.h"

namespace kv {
namespace {

constexpr int kCornerSegments = 6;

// A picture laid over an area, of which any part can be drawn.
struct Patch {
  Rect area;
  Rect uv;

  // Linear across the area, which must not be empty as its size is the divisor. If x runs from 0
  // to 100 and u from 0.2 to 0.6, the point 25 gives 0.3.
  Vec2 UvAt(Vec2 point) const { return uv.Min() + (point - area.Min()) / area.Size() * uv.Size(); }

  // Crops without moving the picture: the new corners get the texture coordinates they had in the
  // whole patch.
  Patch Within(Vec2 windowMin, Vec2 windowMax) const {
    const Vec2 min = glm::max(area.Min(), windowMin);
    const Vec2 max = glm::min(area.Max(), windowMax);
    return {Span(min, max), Span(UvAt(min), UvAt(max))};
  }

  static Rect Span(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

// The part of the plane that a straight fill or a cover leaves in view.
struct Opening {
  // Infinite by default, so that cropping to it changes nothing.
  Vec2 min{-kInfinity};
  Vec2 max{kInfinity};
};

void DescribeFit(Fields& fields, PictureFit& fit) {
  fields.Enum("fit", fit, {"Stretch", "Contain", "Cover"});
}

// Keeps the picture centred on the box. A 50 by 50 picture in a 200 by 100 box becomes 100 by 100
// with Contain and 200 by 200 with Cover, which spills over and has to be cropped by the caller.
Rect Fitted(Rect box, Vec2 pictureSize, PictureFit fit) {
  if (fit == PictureFit::Stretch) return box;
  const Vec2 ratio = box.Size() / pictureSize;
  const Vec2 size = pictureSize * (fit == PictureFit::Cover ? std::max(ratio.x, ratio.y)
                                                            : std::min(ratio.x, ratio.y));
  return Patch::Span(box.Center() - size * 0.5f, box.Center() + size * 0.5f);
}

// The fill is measured along the box, not the fitted picture: FromRight at 0.25 in a box from 0 to
// 200 opens at 150. Radial fills match none of the cases, since Sector shapes them.
Opening OpeningOf(Rect box, PictureFit fit, Image::Fill fill, float amount) {
  Opening opening = fit == PictureFit::Cover ? Opening{box.Min(), box.Max()} : Opening{};
  if (amount >= 1) return opening;
  if (fill == Image::Fill::FromLeft) opening.max.x = box.x + box.width * amount;
  if (fill == Image::Fill::FromRight) opening.min.x = box.x + box.width * (1 - amount);
  if (fill == Image::Fill::FromBottom) opening.max.y = box.y + box.height * amount;
  if (fill == Image::Fill::FromTop) opening.min.y = box.y + box.height * (1 - amount);
  return opening;
}

// Rounds up to an eighth of an octave, so that a picture that changes size is not drawn anew for
// every size that it passes.
float InSteps(float pixelsPerUnit) {
  // A scale of 1.5 becomes about 1.54. The 0.01 keeps a scale that lies on a step, give or take
  // rounding, from going up to the next one: 2 stays 2.
  return std::exp2(std::ceil(std::log2(pixelsPerUnit) * 8 - 0.01f) / 8);
}

// The centre, then points round the patch's edge from the top. A negative turn goes anticlockwise.
std::vector<CanvasPainter::Corner> Sector(const Patch& patch, float turn) {
  std::vector<CanvasPainter::Corner> corners;
  const auto add = [&](Vec2 direction) {
    const Vec2 point = patch.area.Center() + direction * patch.area.Size() * 0.5f;
    corners.push_back({point, patch.UvAt(point)});
  };
  const auto addEdgePoint = [&](float share) {
    const float angle = std::copysign(share, turn) * 2 * kPi;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the point from the circle out to the edge of the
    // square, which `add` then stretches to the patch.
    add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  add(Vec2(0));
  addEdgePoint(0);
  // The square's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. Each one passed needs its own
  // point, or the fan would cut across it. Half a turn gives the centre, the top, two corners and
  // the bottom.
  for (float corner = 0.125f; corner < std::abs(turn); corner += 0.25f) addEdgePoint(corner);
  addEdgePoint(std::abs(turn));
  return corners;
}

std::vector<CanvasPainter::Corner> RoundedOutline(const Patch& patch, float radius) {
  const Vec2 half = patch.area.Size() * 0.5f;
  // A larger radius would make the arcs overlap. At the limit, a square becomes a circle.
  radius = std::min({radius, half.x, half.y});
  std::vector<CanvasPainter::Corner> corners;
  float startAngle = 0;
  // Anticlockwise from the top right, in step with startAngle. The straight edges come from
  // joining one arc's end to the next one's start; as the outline is convex, a fan from its first
  // point covers it without a centre.
  for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    for (int i = 0; i <= kCornerSegments; ++i) {
      const float angle = startAngle + kPi / 2 * i / kCornerSegments;
      const Vec2 point = patch.area.Center() + side * (half - radius) +
                         Vec2(std::cos(angle), std::sin(angle)) * radius;
      corners.push_back({point, patch.UvAt(point)});
    }
    startAngle += kPi / 2;
  }
  return corners;
}

// Where a sprite is cut along one axis: on the canvas, and in the texture.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> uv;
};

// The outer cuts include the bleed and so lie beyond the area, while the inner two mark the
// borders. The texture region covers the sprite and its bleed, hence the divisor of uvPerUnit.
Cuts CutsOf(const Sprite& sprite, int axis, Rect area, Rect uv, float scale) {
  const auto ends = [axis](const Insets& insets) {
    return axis == 0 ? Vec2(insets.left, insets.right) : Vec2(insets.bottom, insets.top);
  };
  const Vec2 bleed = ends(sprite.Bleed());
  const Vec2 slice = ends(sprite.Slice());
  const float length = sprite.Size()[axis];
  // With no border, the bleed stretches with the rest. Borders that do not fit give way together.
  const float room = area.Size()[axis];
  // Two borders of 20 in a room of 30 are scaled by 0.75 to 15 each, and the middle shrinks to
  // nothing.
  scale = slice == Vec2(0) ? room / length : std::min(scale, room / (slice.x + slice.y));

  const float low = area.Min()[axis];
  const float high = area.Max()[axis];
  const float uvPerUnit = uv.Size()[axis] / (length + bleed.x + bleed.y);
  const float uvLow = uv.Min()[axis];
  const float uvHigh = uv.Max()[axis];
  return {{low - bleed.x * scale, low + slice.x * scale, high - slice.y * scale,
           high + bleed.y * scale},
          {uvLow, uvLow + (bleed.x + slice.x) * uvPerUnit, uvHigh - (bleed.y + slice.y) * uvPerUnit,
           uvHigh}};
}

// The patch from one pair of cuts to another.
Patch PatchBetween(const Cuts& x, const Cuts& y, glm::ivec2 from, glm::ivec2 to) {
  return {Patch::Span({x.at[from.x], y.at[from.y]}, {x.at[to.x], y.at[to.y]}),
          Patch::Span({x.uv[from.x], y.uv[from.y]}, {x.uv[to.x], y.uv[to.y]})};
}

}  // namespace

KV_COMPONENT(Image);
KV_COMPONENT(RawImage);

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->Size());
}

void Image::Paint(CanvasPainter& painter) const {
  const float amount = fill == Fill::None ? 1 : fillAmount;
  const Rect box = GetRect().LocalRect();
  // Begin comes last, so that it is not called for a picture with nothing to show. The size checks
  // also keep the divisions in Patch away from zero.
  if (amount <= 0 || box.width <= 0 || box.height <= 0 || !painter.Begin(*this)) return;

  const Opening opening = OpeningOf(box, fit, fill, amount);
  const bool radial = amount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise);
  // A radial fill sweeps the whole patch, while the others crop it. Sliced cells each pass through
  // here too, so a straight fill cuts across them as one picture.
  const auto draw = [&](const Texture& texture, const Patch& whole) {
    if (radial) {
      return painter.DrawFan(texture, Sector(whole, fill == Fill::Clockwise ? amount : -amount),
                             GetColor());
    }
    const Patch shown = whole.Within(opening.min, opening.max);
    painter.DrawQuad(texture, shown.area, shown.uv, GetColor());
  };
  if (!sprite) {
    const AtlasRegion white = Atlas::White();
    return draw(*white.texture, {box, white.uv});
  }

  const Rect area = Fitted(box, sprite->Size(), fit);
  // A sector needs a single patch, so a radial fill that is under way turns slicing off.
  const bool sliced = !radial && sprite->Slice().Total() != Vec2(0);
  const Vec2 stretch = area.Size() / sprite->Size();
  // Sliced borders keep their own scale however large the box is, so they set the resolution.
  // Otherwise the larger stretch does, so that neither axis is drawn too coarsely.
  const AtlasRegion region = sprite->Region(
      painter.PixelsPerUnit() * (sliced ? borderScale : InSteps(std::max(stretch.x, stretch.y))));
  if (!region.texture) return;

  const Cuts x = CutsOf(*sprite, 0, area, region.uv, borderScale);
  const Cuts y = CutsOf(*sprite, 1, area, region.uv, borderScale);
  if (!sliced) return draw(*region.texture, PatchBetween(x, y, {0, 0}, {3, 3}));
  // Cells run left to right, then upward; cell 4 is (1, 1), the middle that a hollow image leaves
  // out.
  for (int cell = 0; cell < 9; ++cell) {
    const glm::ivec2 from(cell % 3, cell / 3);
    if (!hollow || from != glm::ivec2(1)) draw(*region.texture, PatchBetween(x, y, from, from + 1));
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Resource("sprite", sprite);
  DescribeFit(fields, fit);
  fields.Enum(
      "fill", fill,
      {"None", "FromLeft", "FromRight", "FromBottom", "FromTop", "Clockwise", "Anticlockwise"});
  fields.Value("fillAmount", fillAmount);
  fields.Value("borderScale", borderScale);
  fields.Value("hollow", hollow);
  fields.Handler("SetFillAmount", &Image::SetFillAmount);
  // Passes the described value through the setter, which brings it into 0..1.
  SetFillAmount(fillAmount);
}

void RawImage::SetNativeSize() {
  // Half the width of a 512 by 256 texture gives 256 by 256.
  if (texture) GetRect().SetSize(texture->Size() * uvRect.Size());
}

void RawImage::Paint(CanvasPainter& painter) const {
  if (!texture || !painter.Begin(*this)) return;
  if (std::min(uvRect.x, uvRect.y) < 0 || std::max(uvRect.Max().x, uvRect.Max().y) > 1) {
    texture->SetRepeats(true);
  }
  const Rect box = GetRect().LocalRect();
  // A negative uvRect size mirrors the picture, so its absolute value is used for the proportions.
  const Patch whole{Fitted(box, texture->Size() * glm::abs(uvRect.Size()), fit), uvRect};
  // Matters for Cover, which spills over the box. Cropping comes before rounding, so that the
  // round corners sit on the visible edge.
  const Patch shown = whole.Within(box.Min(), box.Max());
  if (cornerRadius > 0)
    return painter.DrawFan(*texture, RoundedOutline(shown, cornerRadius), GetColor());
  painter.DrawQuad(*texture, shown.area, shown.uv, GetColor());
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Resource("texture", texture);
  fields.Value("uvRect", uvRect);
  DescribeFit(fields, fit);
  fields.Value("cornerRadius", cornerRadius);
}

}  // namespace kv

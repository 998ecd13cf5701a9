/*
 * Builds an SVG picture from marks, writing each as up to three elements: a heavy dark stroke for
 * the shared outline, a thinner one for its own edge, and the shape itself. Add sorts these into
 * three strings, which Svg joins as behind, outline, front. The whole outline lies under front, so
 * opaque shapes there hide it except around their joined silhouette. Within each layer, marks are
 * painted in the order of the Add calls.
 */
#include "assets/icons/drawing.h"

#include <fmt/core.h>

#include "assets/model/palette.h"

namespace kv::art {
namespace {

constexpr const char* kInk = "#0D1226";
// How far the ink reaches beyond a shape, whatever its size.
constexpr float kEdge = 1.5f;
constexpr float kOutline = 2.8f;
constexpr float kShadowDrop = 0.8f;

std::string Hex(const Paint& paint) {
  const glm::ivec3 bytes = glm::round(paint.rgb * 255.0f);
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

// The drop is added after the placement, so the shadow falls straight down the picture however the
// mark is turned.
std::string Element(const Mark& mark, const std::string& attributes, float drop = 0) {
  const glm::mat3& m = mark.placement;
  return fmt::format(R"svg(<path d="{}" {} opacity="{}" )svg"
                     R"svg(transform="matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})"/>)svg"
                     "\n",
                     mark.path, attributes, mark.opacity, m[0].x, m[0].y, m[1].x, m[1].y, m[2].x,
                     m[2].y + drop);
}

std::string Stroke(const std::string& colour, float width) {
  return fmt::format(R"(fill="none" stroke="{}" stroke-width="{:.2f}")", colour, width);
}

std::string Ink(const Mark& mark, float reach, float drop = 0) {
  // The placement scales the stroke too, so the reach is divided by that scale. At twice the size
  // the determinant is 4 and the scale 2: a reach of 2.8 adds a width of 2.8, drawn as 5.6, half
  // of it on each side. The abs allows for mirrored marks.
  const float scale = std::sqrt(std::abs(glm::determinant(mark.placement)));
  return Element(mark, Stroke(kInk, mark.lineWidth + 2 * reach / scale), drop);
}

}  // namespace

void Drawing::Add(const Mark& mark) {
  if (mark.style == Mark::Style::Inked || mark.style == Mark::Style::Joined) {
    outline += Ink(mark, kOutline, kShadowDrop);
  }
  // If this mark has an outline it is already in the string, so the first outlined mark itself
  // goes in front; only flat marks and glows before it go behind.
  std::string& layer = outline.empty() ? behind : front;
  if (mark.style == Mark::Style::Inked) layer += Ink(mark, kEdge);

  const std::string colour = "#" + Hex(mark.paint);
  if (mark.lineWidth > 0) {
    layer += Element(mark, Stroke(colour, mark.lineWidth));
  } else {
    const bool plain = mark.style == Mark::Style::Flat || mark.style == Mark::Style::Joined;
    layer += Element(mark, fmt::format(R"(fill="{}")", plain ? colour : Gradient(mark)));
  }
}

std::string Drawing::Gradient(const Mark& mark) {
  const bool glows = mark.style == Mark::Style::Glow;
  // The id comes from the colour, so marks of one colour share a single definition.
  const std::string id = (glows ? "glow" : "shade") + Hex(mark.paint);
  if (glows) {
    gradientsById[id] =
        fmt::format(R"(<radialGradient id="{0}" cx="50%" cy="50%" r="50%">)"
                    R"(<stop offset="0.25" stop-color="#{1}"/>)"
                    R"(<stop offset="1" stop-color="#{1}" stop-opacity="0"/></radialGradient>)",
                    id, Hex(mark.paint));
  } else {
    gradientsById[id] =
        fmt::format(R"(<linearGradient id="{}" x1="0%" y1="0%" x2="0%" y2="100%">)"
                    R"(<stop offset="0" stop-color="#{}"/><stop offset="0.5" stop-color="#{}"/>)"
                    R"(<stop offset="1" stop-color="#{}"/></linearGradient>)",
                    id, Hex(Lighter(mark.paint)), Hex(mark.paint), Hex(Darker(mark.paint, 0.75f)));
  }
  return fmt::format("url(#{})", id);
}

std::string Drawing::Svg(int pixels) const {
  std::string gradients;
  for (const auto& [id, gradient] : gradientsById) gradients += gradient + "\n";
  return fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 100 100">
<defs>
{1}</defs>
<g transform="translate(50 50)" stroke-linecap="round" stroke-linejoin="round">
{2}{3}{4}</g>
</svg>
)svg",
      pixels, gradients, behind, outline, front);
}

}  // namespace kv::art

/*
 * Reads shape statements into meshes: solids, decals thrown on to a surface, and limbs strung
 * along the joints of a skeleton. BeginShape takes the colour first, and for solids and decals a
 * table then picks the reader by keyword. What follows is order-bound, as the steps for painting,
 * moving and computing normals build on each other's results. Options are taken from the shared
 * Arguments along the way, and words that no step here takes are left there for the caller.
 */
#include "assets/model/shape_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "assets/model/shapes.h"

namespace kv::art {
namespace {

constexpr float kFullTurn = 2 * kPi;
constexpr float kRoundCrease = 65;  // degrees; a six-sided tube still shades as round
constexpr float kTubeCrease = 80;
constexpr float kFacetCrease = 20;
constexpr float kFootShade = 0.55f;  // of one step darker, at the bottom of every solid
constexpr float kDecalThrow = 2;     // how far in front of its place a decal starts
constexpr float kDecalLift = 0.004f;

// The words that all shapes begin with.
struct Shape {
  Arguments& arguments;
  const Palette& palette;
  // The colour in force: the statement's own at first, then the last one that a row has named.
  Paint paint;

  // A colour named in a row holds from that row on.
  const Paint& PaintOf(const Row& row) {
    // Every word must be a colour, and the last one wins.
    for (const std::string& word : row.words) paint = palette.Require(word, arguments);
    return paint;
  }

  std::optional<Paint> OptionalPaint(std::string_view option) const {
    const std::optional<std::string> word = arguments.Word(option);
    return word ? std::optional(palette.Require(*word, arguments)) : std::nullopt;
  }
};

Shape BeginShape(Arguments& arguments, const Palette& palette) {
  return {arguments, palette, palette.Require(arguments.NextWord("a colour"), arguments)};
}

LatheStyle ReadLatheStyle(Shape& shape) {
  Arguments& arguments = shape.arguments;
  return {.sides = arguments.Count("sides", 8, 1),
          .squareness = arguments.Number("square").value_or(0),
          .arcDegrees = arguments.Number("arc").value_or(360),
          .pleat = arguments.Number("pleat").value_or(0),
          .hem = arguments.Number("hem").value_or(0),
          .check = shape.OptionalPaint("check")};
}

// With `both`, the rows give the right half and the left is its mirror image.
std::vector<Vec2> ReadOutline(Arguments& arguments) {
  // Two rows are enough with `both`, as the mirror image supplies the other points.
  const bool both = arguments.Flag("both");
  std::vector<Vec2> outline;
  for (const Row& row : arguments.Rows(both ? 2 : 3, 2)) {
    outline.emplace_back(row.numbers[0], row.numbers[1]);
  }
  // Walks a copy, since inserting into the outline would invalidate the loop's iterators.
  for (const Vec2 point : both ? outline : std::vector<Vec2>()) {
    // Each mirrored point goes to the front, which keeps the outline in order: rows A, B, C with A
    // on the axis become C', B', A, B, C. Points on the axis are their own mirror image and are
    // not doubled.
    if (point.x != 0) outline.insert(outline.begin(), point * Vec2(-1, 1));
  }
  return outline;
}

// Diameter 1. With `dent`, every second point is drawn in, which makes a star.
std::vector<Vec2> RoundOutline(int points, float dent) {
  std::vector<Vec2> outline;
  for (int i = 0; i < points; ++i) {
    // Starts at the top and goes round towards +x. Ten points with a dent of 0.5 lie 36 degrees
    // apart, at radius 0.5 and 0.25 in turn.
    const float angle = kFullTurn * i / points;
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? 1 - dent : 1) * 0.5f);
  }
  return outline;
}

Mesh ReadBall(Shape& shape) {
  const LatheStyle style = ReadLatheStyle(shape);
  const float keep = shape.arguments.Number("keep").value_or(1);
  // Keeps the rings in proportion to the sides and to the part of the ball that is kept: 8 sides
  // give 5 rings for a whole ball and 3 for half of one.
  const int fitting = std::max(2, static_cast<int>(std::ceil(style.sides * 0.6f * keep)));
  const int rings = shape.arguments.Count("rings", fitting, 1);
  return Lathe(BallProfile(rings, style.squareness, keep, shape.paint), style);
}

Mesh ReadLathe(Shape& shape) {
  std::vector<ProfilePoint> profile;
  for (const Row& row : shape.arguments.Rows(2, 2)) {
    profile.push_back({row.numbers[0], row.numbers[1], shape.PaintOf(row)});
  }
  return Lathe(profile, ReadLatheStyle(shape));
}

Mesh ReadRing(Shape& shape) {
  const float thickness = shape.arguments.Number("thick").value_or(0.2f);
  const int faces = shape.arguments.Count("faces", 3, 3);
  std::vector<ProfilePoint> profile;
  // The last point repeats the first, which closes the section.
  for (int i = 0; i <= faces; ++i) {
    const float angle = kFullTurn * i / faces;
    // Subtracting 1 puts the outermost point at 0.5, so thickness grows inwards: with 0.2 and four
    // faces the section runs from 0.5 in to 0.3.
    const Vec2 point = Vec2(std::cos(angle) - 1, std::sin(angle)) * thickness / 2.0f;
    profile.push_back({0.5f + point.x, point.y, shape.paint});
  }
  return Lathe(profile, ReadLatheStyle(shape));
}

Mesh ReadBox(Shape& shape) {
  const Vec3 size = shape.arguments.Size("of").value_or(Vec3(1));
  return BevelledBox(size, shape.arguments.Number("bevel").value_or(0), shape.paint);
}

Mesh ReadTube(Shape& shape) {
  std::vector<PathPoint> path;
  // A row is a position and then the radius there.
  for (const Row& row : shape.arguments.Rows(2, 4)) {
    const std::vector<float>& n = row.numbers;
    path.push_back({Vec3(n[0], n[1], n[2]), n[3], shape.PaintOf(row)});
  }
  return Sweep(SmoothPath(path, shape.arguments.Count("smooth", 1, 1)),
               {.sides = shape.arguments.Count("sides", 5, 3),
                .flatten = shape.arguments.Number("flatten").value_or(1),
                .capped = !shape.arguments.Flag("open")});
}

float ReadDepth(Shape& shape) { return shape.arguments.Number("depth").value_or(0.08f); }

Mesh ReadPlate(Shape& shape) {
  return Plate(ReadOutline(shape.arguments), ReadDepth(shape), shape.paint);
}

Mesh ReadBlade(Shape& shape) {
  return Blade(ReadOutline(shape.arguments), ReadDepth(shape), shape.paint);
}

Mesh ReadStar(Shape& shape) {
  const int points = shape.arguments.Count("points", 5, 2);
  const float dent = shape.arguments.Number("dent").value_or(0.5f);
  // Every second point is dented, so a star of 5 needs an outline of 10.
  return Blade(RoundOutline(points * 2, dent), ReadDepth(shape), shape.paint);
}

Mesh ReadSpot(Shape& shape) {
  const std::vector<Vec2> outline = RoundOutline(shape.arguments.Count("sides", 8, 3),
                                                 shape.arguments.Number("dent").value_or(0));
  if (!shape.arguments.Flag("domed")) return Polygon(outline, shape.paint);
  // A corner in the middle lets a wide spot follow a round surface.
  Mesh mesh = Blade(outline, 0, shape.paint);
  // Drops the faces that look away from +z, which leaves the front alone.
  std::erase_if(mesh.triangles, [](const Triangle& face) { return FaceNormal(face).z < 0; });
  return mesh;
}

Mesh ReadPatch(Shape& shape) { return Polygon(ReadOutline(shape.arguments), shape.paint); }

// A brush line that comes to a point at both ends.
Mesh ReadStroke(Shape& shape) {
  const std::vector<Vec2> line = ReadOutline(shape.arguments);
  // ReadOutline counts rows, not points: with `both`, two rows on the axis still give only two
  // points.
  if (line.size() < 3) shape.arguments.Fail("a stroke needs three points");
  const float width = shape.arguments.Number("width").value_or(0.03f);
  std::vector<Vec2> outline = line;
  // The outline starts as the line itself. Going backwards, each inner point is moved to one side
  // and its partner on the other side appended, so A, B, C, D becomes A, B+, C+, D, C-, B-. The
  // ends stay single, which makes the points. Neighbours are read from `line`, as those in
  // `outline` may have moved.
  for (size_t i = line.size() - 2; i > 0; --i) {
    const Vec2 along = line[i + 1] - line[i - 1];
    // Equal neighbours give no direction, and normalising a zero vector would divide by zero.
    if (along == Vec2(0)) shape.arguments.Fail("the stroke doubles back");
    const Vec2 aside = glm::normalize(Vec2(-along.y, along.x)) * width / 2.0f;
    outline[i] += aside;
    outline.push_back(line[i] - aside);
  }
  return Polygon(outline, shape.paint);
}

// How a solid is read, and its crease angle in degrees when neither `crease` nor `rough` is given.
struct SolidKind {
  Mesh (*read)(Shape&);
  float crease;
};

// The ring's crease is so wide because its section has three faces by default, which turn by 120
// degrees at each edge.
const std::map<std::string_view, SolidKind> kSolids{{"ball", {ReadBall, kRoundCrease}},
                                                    {"lathe", {ReadLathe, kRoundCrease}},
                                                    {"ring", {ReadRing, 125}},
                                                    {"box", {ReadBox, kFacetCrease}},
                                                    {"tube", {ReadTube, kTubeCrease}},
                                                    {"plate", {ReadPlate, kFacetCrease}},
                                                    {"blade", {ReadBlade, kFacetCrease}},
                                                    {"star", {ReadStar, kFacetCrease}}};

const std::map<std::string_view, Mesh (*)(Shape&)> kDecals{
    {"spot", ReadSpot}, {"patch", ReadPatch}, {"stroke", ReadStroke}};

// Calls `repaint` with each vertex and its height in the mesh, from 0 to 1.
void PaintByHeight(Mesh& mesh, const std::function<Paint(const Paint&, float)>& repaint) {
  const Box box = mesh.Extent();
  // A flat mesh has no height to divide by and keeps its paint.
  if (box.Size().y <= 0) return;
  mesh.ForEachVertex([&](Vertex& vertex) {
    vertex.paint = repaint(vertex.paint, (vertex.position.y - box.min.y) / box.Size().y);
  });
}

void ShadeFoot(Mesh& mesh) {
  PaintByHeight(mesh, [](const Paint& paint, float height) {
    // The shade fades with the square of the height: 0.55 at the bottom, about 0.14 halfway up and
    // none at the top. Glow weakens it, and a paint with a glow of 1 is not shaded at all.
    return Darker(paint, kFootShade * (1 - height) * (1 - height) * (1 - paint.glow));
  });
}

// `top` and `belly` paint the faces that look up or down: moss, snow, a pale underside.
void PaintBySlope(Mesh& mesh, Shape& shape) {
  const std::optional<Paint> top = shape.OptionalPaint("top");
  const std::optional<Paint> belly = shape.OptionalPaint("belly");
  const float slope = shape.arguments.Number("slope").value_or(0.6f);
  for (Triangle& triangle : mesh.triangles) {
    const float up = FaceNormal(triangle).y;
    const std::optional<Paint>& paint = up > 0 ? top : belly;
    // Steep faces keep their paint, as do those on a side for which no colour was given.
    if (!paint || std::abs(up) < slope) continue;
    for (Vertex& vertex : triangle) vertex.paint = *paint;
  }
}

// Gives an open shell an inside.
void AddLining(Mesh& mesh, const Paint& paint) {
  Mesh lining = mesh;
  lining.TurnInsideOut();
  lining.ForEachVertex([&](Vertex& vertex) { vertex.paint = paint; });
  mesh.Append(lining);
}

// Moves each corner along the throw on to the surface. One that would miss is drawn towards the
// decal's middle until it lands. False when the middle misses too.
bool Land(Mesh& decal, const Mesh& surface, Vec3 direction) {
  constexpr int kTries = 20;
  // Taken before any corner moves, so that all of them are drawn towards the same point.
  const Vec3 middle = decal.Extent().Center();
  bool landed = true;
  decal.ForEachVertex([&](Vertex& vertex) {
    // The first try is from the corner's own place, and each further one is a twentieth of the way
    // nearer the middle, which the last one reaches.
    for (int i = 0; i <= kTries; ++i) {
      const Vec3 origin = glm::mix(vertex.position, middle, static_cast<float>(i) / kTries) -
                          direction * kDecalThrow;
      if (const std::optional<RayHit> hit = surface.Raycast(origin, direction)) {
        // The distance is a length only if `direction` is a unit vector, which ReadDecal sees to.
        // Corners that share a place follow the same ray, so they land together.
        vertex.position = origin + direction * hit->distance;
        vertex.normal = hit->normal;
        return;
      }
    }
    landed = false;
  });
  return landed;
}

// How far the surface bulges through the flat faces of a landed decal.
float Bulge(const Mesh& decal, const Mesh& surface, Vec3 direction) {
  constexpr int kSteps = 6;
  float deepest = 0;
  for (const Triangle& face : decal.triangles) {
    // Samples a grid of 28 points on each face, corners and edges included; the three weights add
    // up to kSteps.
    for (int u = 0; u <= kSteps; ++u) {
      for (int v = 0; u + v <= kSteps; ++v) {
        const Vec3 point = (face[0].position * float(kSteps - u - v) + face[1].position * float(u) +
                            face[2].position * float(v)) /
                           float(kSteps);
        const auto hit = surface.Raycast(point - direction * kDecalThrow, direction);
        // The ray starts kDecalThrow in front of the face, so a hit at 1.97 means that the surface
        // stands 0.03 proud of it. A surface behind the face gives a negative number, which the
        // maximum ignores.
        if (hit) deepest = std::max(deepest, kDecalThrow - hit->distance);
      }
    }
  }
  return deepest;
}

}  // namespace

bool IsSolid(std::string_view keyword) { return kSolids.contains(keyword); }

bool IsDecal(std::string_view keyword) { return kDecals.contains(keyword); }

Mesh ReadSolid(std::string_view keyword, Arguments& arguments, const Palette& palette,
               const Mat4& matrix) {
  // Throws std::out_of_range for an unknown keyword, so ask IsSolid first; IsDecal does the same
  // for ReadDecal.
  const SolidKind& kind = kSolids.at(keyword);
  Shape shape = BeginShape(arguments, palette);
  Mesh mesh = kind.read(shape);
  if (const std::optional<float> taper = arguments.Number("taper")) Taper(mesh, *taper);
  if (const std::optional<Paint> fade = shape.OptionalPaint("fade")) {
    PaintByHeight(mesh, [&](const Paint& paint, float up) { return Mix(paint, *fade, up); });
  }

  // Taper and fade come before this and follow the shape's own height, even if the matrix lays it
  // on its side. The foot shade comes after and follows the height in the placed mesh.
  mesh.Transform(matrix);
  const std::optional<float> roughness = arguments.Number("rough");
  // Roughening moves the surface, so it has to come before the normals. `seed` is read only along
  // with `rough`; on its own it stays untaken.
  if (roughness) mesh.Roughen(*roughness, arguments.Count("seed", 0, 0));
  mesh.ComputeNormals(arguments.Number("crease").value_or(roughness ? kFacetCrease : kind.crease));
  PaintBySlope(mesh, shape);
  // Added after PaintBySlope, so that `top` and `belly` leave the inside alone, and before
  // ShadeFoot, so that the inside is darkened at the foot as well.
  if (const std::optional<Paint> lining = shape.OptionalPaint("lining")) AddLining(mesh, *lining);
  ShadeFoot(mesh);
  return mesh;
}

Mesh ReadDecal(std::string_view keyword, Arguments& arguments, const Palette& palette,
               const Mat4& matrix, const Mesh& surface) {
  Shape shape = BeginShape(arguments, palette);
  Mesh decal = kDecals.at(keyword)(shape);
  decal.Transform(matrix);
  // The third column is where the matrix takes the shape's z axis; the decal is thrown the
  // opposite way. Normalising removes any scale in the matrix.
  const Vec3 direction = -glm::normalize(Vec3(matrix[2]));
  if (!Land(decal, surface, direction)) arguments.Fail("there is no surface behind the decal");

  // The whole decal is lifted by one amount, enough for the highest bulge and a little over: a
  // bulge of 0.03 lifts it by 0.034.
  const Vec3 lift = -direction * (Bulge(decal, surface, direction) + kDecalLift);
  Mesh lifted;
  decal.ForEachVertex([&](Vertex& vertex) { vertex.position += lift; });
  for (const auto& [a, b, c] : decal.triangles) lifted.AddTriangle(a, b, c);
  return lifted;
}

Mesh ReadLimb(Arguments& arguments, const Palette& palette, const Skeleton& skeleton,
              bool opposite) {
  Shape shape = BeginShape(arguments, palette);
  const std::vector<Row>& rows = arguments.Rows(2, 1);
  std::vector<PathPoint> path;
  int above = -1;
  for (Row row : rows) {
    const std::optional<int> named = skeleton.Find(row.words.empty() ? "" : row.words.back());
    if (!named) arguments.Fail("each row of a limb names a joint, then its radius");
    // The joint's name has to go before PaintOf sees the row, which would take it for a colour.
    // The row is a copy for this reason.
    row.words.pop_back();
    // The same rows serve for the limb on the other side.
    const int joint = opposite ? skeleton.Opposite(*named) : *named;

    // The end follows the stretch above it, so that a turning hand does not wring the wrist.
    Binding binding{joint, joint, 0};
    // For rows of shoulder, elbow and hand, the elbow is shared half and half with the shoulder,
    // and the hand's point is bound wholly to the elbow. The test for the last row relies on
    // `path` holding one point per earlier row, so the extra top must not be added before the loop
    // ends.
    if (above >= 0) binding = {above, joint, path.size() + 1 < rows.size() ? 0.5f : 0};
    path.push_back({skeleton.BindPosition(joint), row.numbers[0], shape.PaintOf(row), binding});
    above = joint;
  }
  // The top is rounded off, as it shows when the limb swings out; a hand or foot hides the end.
  PathPoint top = path[0];
  // Uses the radius, so it must come before the radius is set to 0. The new point lies beyond the
  // first joint, away from the second, and keeps the first one's paint and binding.
  top.position += Normalized(path[0].position - path[1].position) * top.radius * 0.7f;
  top.radius = 0;
  path.insert(path.begin(), top);
  Mesh mesh = Sweep(path, {.sides = arguments.Count("sides", 8, 3), .capped = false});
  // At 180 degrees no edge counts as a crease, so the limb is smooth all over.
  mesh.ComputeNormals(180);
  ShadeFoot(mesh);
  return mesh;
}

}  // namespace kv::art

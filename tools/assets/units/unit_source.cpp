/*
 * Reads a unit's script and writes the template for one of its variants. ReadUnitSource sorts the
 * statements: "unit" and "portrait" lines are parsed here, and the rest are passed on unparsed as
 * the body. UnitTemplate measures the built model and writes its components as JSON, so that
 * collider, shadow and sockets follow from the mesh and the variant's radius. Height comes first
 * there, because the collider and the sockets depend on it.
 */
#include "assets/units/unit_source.h"

#include "engine/core/json.h"

namespace kv::art {
namespace {

// How far into "Attack1" the pose is taken that places the weapon's socket.
constexpr float kAttackHitSeconds = 0.25f;
constexpr float kHeadroom = 0.1f;
constexpr float kShadowSpread = 1.3f;  // the shadow's soft edge lies outside the body

UnitVariant ReadVariant(Arguments arguments) {
  // Braces evaluate their parts from left to right, so the type is read before the name. What
  // words remain after the radius are recolours, kept as text.
  UnitVariant variant{.type = arguments.NextWord("a type"), .name = arguments.NextWord("a name")};
  variant.radius = arguments.Number("radius").value_or(0.55f);
  while (arguments.HasNext()) variant.recolours.push_back(arguments.NextWord("name=colour"));
  arguments.Finish();
  return variant;
}

Sitting ReadSitting(Arguments arguments) {
  const Sitting sitting{.code = ToInt(arguments.NextNumber("the hero's code")),
                        .backdrop = arguments.NextWord("a colour"),
                        .span = arguments.Number("span").value_or(1.55f),
                        .yaw = arguments.Number("yaw").value_or(18)};
  if (sitting.span <= 0) arguments.Fail("'span' must be above 0");
  arguments.Finish();
  return sitting;
}

// To the hundredth, so that the template reads as if written by hand.
double Rounded(float value) { return std::round(value * 100.0) / 100; }
// The rounding yields doubles on purpose: a float such as 0.1f would be written out as
// 0.10000000149.
Json Rounded(Vec3 point) { return {Rounded(point.x), Rounded(point.y), Rounded(point.z)}; }

// How tall the unit stands, leaving aside whatever it holds up.
float Height(const Model& model) {
  // Starts at the ground, so a model that lies wholly below it has height 0. The vertices look up
  // their joints by index, so a model without joints must not come here.
  float height = 0;
  model.MeshAt("Idle", 0).ForEachVertex([&](const Vertex& vertex) {
    if (model.skeleton.joints[vertex.binding.joint].name.starts_with("prop")) return;
    height = std::max(height, vertex.position.y);
  });
  return height;
}

// Sockets do not move, so that a match plays the same with and without a window. The weapon's
// stands where the weapon is as it strikes.
Json Sockets(const Model& model, float height, float radius) {
  const auto place = [&](const std::string& marker, const Pose& pose, Vec3 usual) {
    const auto found = model.markers.find(marker);
    // A marker in the model wins over the usual place, which is worked out from height and radius.
    const Vec3 at = found == model.markers.end() ? usual : model.MarkerAt(found->second, pose);
    return Json{{"name", "Socket_" + marker}, {"position", Rounded(at)}};
  };
  const Pose idle = model.PoseAt("Idle", 0);
  // For a height of 2 and no markers, Top stands at 2.1 and Center and Hitted at 1, while Attack
  // is at 1 and one radius forward.
  return {place("Top", idle, kUp * (height + kHeadroom)), place("Center", idle, kUp * height / 2.f),
          place("Hitted", idle, kUp * height / 2.f),
          place("Attack", model.PoseAt("Attack1", kAttackHitSeconds), {0, height / 2, radius})};
}

}  // namespace

UnitSource ReadUnitSource(const std::filesystem::path& file) {
  Script script = ReadScript(file);
  UnitSource source{.files = std::move(script.files)};
  for (Statement& statement : script.statements) {
    if (statement.keyword == "unit") {
      source.variants.push_back(ReadVariant(Arguments(statement)));
    } else if (statement.keyword == "portrait") {
      // A second "portrait" line replaces the first, whereas "unit" lines add up.
      source.sitting = ReadSitting(Arguments(statement));
    } else {
      // Moved, not copied, and in the order of the script.
      source.body.push_back(std::move(statement));
    }
  }
  return source;
}

std::string UnitTemplate(const UnitVariant& variant, const Model& model,
                         const std::string& modelPath) {
  Json object;
  Json& components = object["components"];
  // A radius of 0.6 gives a shadow of 0.78.
  const Json shadow{{"radius", Rounded(variant.radius * kShadowSpread)}};
  // A model without joints is a ruin, which nothing aims at.
  if (model.skeleton.joints.empty()) {
    components["MeshRenderer"] = {{"mesh", modelPath}, {"material", "Materials/Scenery"}};
    components["GroundShadow"] = shadow;
    return object.dump(2);
  }

  const float height = Height(model);
  components["SkinnedMeshRenderer"] = {{"model", modelPath}};
  // Set after the renderer's object is assigned, as the assignment would wipe it out.
  if (variant.type == "Tower" || variant.type == "Base") {
    components["SkinnedMeshRenderer"]["material"] = "Materials/Structure";
  }
  components["Animator"] = {{"controller", "Animators/Unit"}};
  components["GroundShadow"] = shadow;
  // With its centre at half the height, the capsule reaches from the ground to the top of the
  // unit, not counting what it holds up.
  components["CapsuleCollider"] = {{"center", Rounded(kUp * height / 2.f)},
                                   {"radius", Rounded(variant.radius)},
                                   {"height", Rounded(height)}};
  object["children"] = Sockets(model, height, variant.radius);
  return object.dump(2);
}

}  // namespace kv::art

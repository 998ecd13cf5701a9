// Builds all that is seen of the arena: its ground, its props with their light baked in, and the
// minimap.
#include <fmt/core.h>

#include <algorithm>

#include "assets/arena/dressing.h"
#include "assets/arena/ground_painter.h"
#include "assets/builder.h"
#include "assets/model/gltf_writer.h"
#include "engine/core/json.h"

namespace kv::art {
namespace {

constexpr float kChunkSize = 2;
constexpr float kCameraPitch = 50;

// Brighter than the units' light, as the fog half covers most walls.
const Vec3 kSunlight{1.16f, 1.1f, 0.96f};
const Vec3 kSkylight{0.7f, 0.78f, 0.9f};

// The camera never turns, so a face that no corner of the widest screen looks at is never seen.
bool CanBeSeen(const Triangle& triangle) {
  if (std::ranges::all_of(triangle, [](const Vertex& at) { return at.position.y <= 0; })) {
    return false;
  }
  const Vec3 normal = glm::inverse(Euler(kCameraPitch, 0, 0)) * FaceNormal(triangle);
  const Vec2 corner{0.76f, 0.33f};
  return normal.z < glm::dot(glm::abs(Vec2(normal)), corner);
}

// Warm where the sun falls and cool elsewhere, and dimmer near the ground and deep in the forest.
void Bake(Vertex& vertex, const Site& site) {
  const float sun = glm::smoothstep(-0.05f, 0.95f, glm::dot(vertex.normal, kTowardsSun));
  const float depth = -site.ToWall({vertex.position.x, vertex.position.z});
  const float foot = Within(vertex.position.y - 0.1f, 0.6f) * Within(-depth - 0.2f, 0.2f);
  const Vec3 lit = vertex.paint.rgb * glm::mix(kSkylight, kSunlight, sun) * (1 - foot * 0.15f);
  const Vec3 hazy = glm::mix(lit, kForestFloor, glm::smoothstep(2.0f, 14.0f, depth) * 0.2f);
  vertex.paint = {glm::mix(hazy, vertex.paint.rgb, vertex.paint.glow)};
  // With the light baked, one normal for all lets faces of a colour share their corners.
  vertex.normal = kUp;
}

// The ground from the painted square outwards.
Mesh ForestFloor() {
  Mesh floor;
  for (const float yaw : {0, 90, 180, 270}) {
    const auto corner = [yaw](float across, float size) {
      return Vertex{.position = Euler(0, yaw, 0) * Vec3(across, 0, 1) * (size / 2) - kUp * 0.02f,
                    .paint = {kForestFloor}};
    };
    const float inner = kPaintedSize - 1;
    floor.AddQuad(corner(-1, inner), corner(-1, kScenerySize), corner(1, kScenerySize),
                  corner(1, inner));
  }
  return floor;
}

// Row by row from the south: neighbours in a row make one draw, and near things are drawn first.
std::vector<NamedMesh> Chunks(const std::vector<Mesh>& props, const Site& site) {
  std::map<std::pair<int, int>, Mesh> chunks;
  for (const Mesh& prop : props) {
    const glm::ivec3 cell = glm::floor(prop.Extent().Center() / kChunkSize);
    for (Triangle triangle : prop.triangles) {
      if (!CanBeSeen(triangle)) continue;
      for (Vertex& vertex : triangle) Bake(vertex, site);
      chunks[{cell.z, cell.x}].triangles.push_back(triangle);
    }
  }
  std::vector<NamedMesh> named;
  for (auto& [cell, mesh] : chunks) {
    named.push_back({fmt::format("Chunk {} {}", cell.second, cell.first), std::move(mesh)});
  }
  named.push_back({"ForestFloor", ForestFloor()});
  return named;
}

Json SceneryTemplate() {
  Json props = {{"name", "Props"}};
  props["components"]["MeshRenderer"] = {
      {"mesh", "Models/Arena/Props"}, {"material", "Materials/Baked"}, {"loadWhenDrawn", true}};
  Json ground = {{"name", "Ground"}, {"scale", {kPaintedSize, 1, kPaintedSize}}};
  ground["components"]["MeshRenderer"] = {{"mesh", "Plane"},
                                          {"material", "Materials/Battle/Ground"}};
  return {{"children", {props, ground}}};
}

void MakeScenery(const ArenaLayout& layout, const Script& script, Outputs& outputs) {
  const Site site(layout);
  const std::vector<Mesh> props = DressArena(site, script);
  Mesh all;
  for (const Mesh& prop : props) all.Append(prop);
  outputs["Models/Arena/Props.glb"] = WriteGltf(Chunks(props, site));
  outputs["Textures/Arena/Ground.png"] = PaintGround(site, all).Png();
  outputs["UI/Minimap.png"] = PaintMinimap(site).Png();
  outputs["Prefabs/Arena/Scenery.json"] = SceneryTemplate().dump(1);
}

void AddJobs(Builder& builder) {
  const std::vector<std::filesystem::path> sources = ArenaLayout::Sources(builder);
  const Script script = ReadScript(builder.Source("art/arena/props.model"));
  std::vector<std::filesystem::path> inputs = script.files;
  inputs.insert(inputs.end(), sources.begin(), sources.end());
  builder.Add({"scenery", inputs, [sources, script](Outputs& outputs) {
                 MakeScenery(*ArenaLayout::Read(sources), script, outputs);
               }});
}

const Step kStep(AddJobs);

}  // namespace
}  // namespace kv::art

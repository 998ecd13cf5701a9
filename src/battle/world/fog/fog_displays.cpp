/*
 * Puts the texture of the current FogSystem on show. The two planes share FogPlane, which finds
 * the renderer on the first frame and then follows the fog's texture frame by frame, so their own
 * OnFirstFrame calls the base one first. The camera effect instead draws over the finished picture
 * with a material that it makes on demand.
 */
#include "battle/world/fog/fog_displays.h"

#include "battle/world/fog/fog_system.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace kv {
namespace {

// A side of 254 segments has 255 vertices, so a plane has at most 255 x 255 = 65,025.
constexpr int kMaxSegments = 254;
constexpr int kMinimapPlaneSize = 10;

}  // namespace

KV_COMPONENT(FogAnalystic);
KV_COMPONENT(MinimapFog);
KV_COMPONENT(FogCameraEffect);

// Vertices are laid down row by row from the lowest corner, and callers may rely on that order, as
// MinimapFog does.
std::shared_ptr<Mesh> CreatePlaneMesh(std::string name, int widthSegments, int heightSegments,
                                      int width, int height, bool vertical) {
  // The lower limit of 1 also keeps the divisions by `segments` away from zero.
  const glm::ivec2 segments =
      glm::clamp(glm::ivec2(widthSegments, heightSegments), 1, kMaxSegments);
  const glm::ivec2 size(width, height);
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::move(name);
  for (int row = 0; row <= segments.y; ++row) {
    for (int column = 0; column <= segments.x; ++column) {
      const glm::ivec2 corner(column, row);
      // A width of 10 in 5 segments gives quads 2 long, with columns at -5, -3 and so on up to 5.
      const Vec2 place = Vec2(corner * (size / segments)) - Vec2(size) / 2.0f;
      mesh->vertices.push_back({.position = vertical ? Vec3(place, 0) : Vec3(place.x, 0, place.y),
                                .uv = Vec2(corner) / Vec2(segments)});
      // The last vertex of a row or column has no quad beyond it.
      if (row == segments.y || column == segments.x) continue;
      const auto near = static_cast<uint32_t>(mesh->vertices.size() - 1);
      // The vertex in the next row, not yet added at this point. A single quad gets the indices 0,
      // 2, 1 and 2, 3, 1.
      const uint32_t far = near + segments.x + 1;
      mesh->indices.insert(mesh->indices.end(), {near, far, near + 1, far, far + 1, near + 1});
    }
  }
  mesh->RecalculateNormals();
  mesh->Apply();
  return mesh;
}

void FogPlane::OnFirstFrame() { renderer = GetComponent<Renderer>(); }

// With no fog to show, the plane is not drawn.
void FogPlane::OnFrame() {
  if (!renderer) return;
  const FogSystem* fog = FogSystem::Instance();
  const Texture* texture = fog ? fog->Texture0().get() : nullptr;
  renderer->SetConcealed(!texture);
  // The material is touched only when the texture changes. A null is remembered too, so a texture
  // that comes back after a gap is set again.
  if (std::exchange(shown, texture) != texture && texture) {
    renderer->OwnMaterial().SetTexture(Material::kMainTexture, fog->Texture0());
  }
}

void FogAnalystic::Describe(Fields& fields) { fields.Value("fogPos", fogPos); }

void FogAnalystic::OnFirstFrame() {
  FogPlane::OnFirstFrame();
  GetTransform().SetPosition(fogPos);
}

void MinimapFog::Describe(Fields& fields) { fields.Value("cuv", cuv); }

void MinimapFog::OnFirstFrame() {
  FogPlane::OnFirstFrame();
  MeshRenderer* plane = GetComponent<MeshRenderer>();
  if (!plane) return;
  const std::shared_ptr<Mesh> mesh =
      CreatePlaneMesh("minimapmesh", 1, 1, kMinimapPlaneSize, kMinimapPlaneSize, false);
  // One segment each way makes four vertices, in the same order as the corners in `cuv`.
  for (size_t corner = 0; corner < cuv.size(); ++corner) mesh->vertices[corner].uv = cuv[corner];
  mesh->Apply();
  plane->SetMesh(mesh);
}

void FogCameraEffect::Describe(Fields& fields) {
  std::string shaderName;
  fields.Value("shader", shaderName);
  // Without a name in the data the present shader stays; a name that finds no shader is reported
  // as a failure.
  if (!shaderName.empty()) shader = Shader::Find(shaderName);
  if (!shaderName.empty() && !shader) fields.Fail(Shader::Unusable(shaderName));
  fields.Value("unexploredColor", unexploredColor);
  fields.Value("exploredColor", exploredColor);
}

void FogCameraEffect::OnFirstFrame() {
  if (!shader || !GetComponent<Camera>()) SetEnabled(false);
}

void FogCameraEffect::OnRenderImage(const Texture& source, RenderTexture* destination) {
  const FogSystem* fog = FogSystem::Instance();
  // The picture is still copied before the effect goes off, or this frame would be missing from
  // the destination.
  if (!fog || !fog->IsEnabled() || !shader) {
    Graphics::Blit(&source, destination);
    return SetEnabled(false);
  }

  // Not checked for null, since OnFirstFrame switches the effect off on an object without a
  // camera.
  const Camera& camera = *GetComponent<Camera>();
  const float side = fog->worldSizeX;
  const Vec3 corner = fog->GetTransform().Position() - side / 2;
  // OnDisabled drops the material, so it is made anew after the effect has been off.
  if (!material) material = std::make_shared<Material>(shader);
  material->SetColor("_Unexplored", unexploredColor);
  material->SetColor("_Explored", exploredColor);
  // An offset and a scale from world to fog: with a side of 100 centred on 0, x = 25 gives 25 /
  // 100 + 0.5 = 0.75.
  material->SetVector("_Params",
                      {-corner.x / side, -corner.z / side, 1 / side, fog->BlendFactor()});
  material->SetVector("_CamPos", Vec4(GetTransform().Position(), 0));
  material->SetMatrix("_InverseMVP",
                      glm::inverse(camera.ProjectionMatrix() * camera.WorldToCameraMatrix()));
  material->SetTexture("_FogTex0", fog->Texture0());
  Graphics::Blit(&source, destination, material.get());
}

}  // namespace kv

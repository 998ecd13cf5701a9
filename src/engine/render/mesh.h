// Triangles that are kept on the graphics device. Their front faces run clockwise.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_object.h"

namespace kv {

class Texture;

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color32 color{255, 255, 255, 255};
  std::array<uint8_t, 4> joints{};  // The heaviest first.
  std::array<uint8_t, 4> weights{255, 0, 0, 0};
};

// Call Apply after filling or changing it.
class Mesh {
 public:
  // A run of indices that is culled on its own.
  struct Section {
    size_t firstIndex = 0;
    size_t indexCount = 0;
    std::shared_ptr<Texture> texture;  // Stands in for the material's main texture.
    Bounds bounds;
  };

  // "Quad" (in x-y, facing -z), "Plane" (in x-z, facing up), "Cube" or "Sphere", each 1 across and
  // centred; null for any other name.
  static std::shared_ptr<Mesh> Primitive(std::string_view name);

  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Section> sections;  // When empty, the mesh is drawn as one.

  void RecalculateNormals();

  // Works out the bounds, and has the next draw send the vertices anew.
  void Apply();

  const Bounds& GetBounds() const { return bounds; }

  // For Graphics.
  void Bind() const;

 private:
  Bounds bounds;
  mutable bool stale = true;
  mutable GpuObject layout{GpuObject::Kind::VertexArray};
  mutable GpuObject vertexBuffer{GpuObject::Kind::Buffer};
  mutable GpuObject indexBuffer{GpuObject::Kind::Buffer};
};

}  // namespace kv

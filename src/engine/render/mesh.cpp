/*
 * Builds simple shapes, works out normals and bounds, and sends triangles to the graphics device.
 * The vertices and indices are edited freely on the processor's side; Apply or RecalculateNormals
 * then marks them stale, and the next Bind uploads them. Bind creates the device objects at its
 * first call, so a mesh can be made and measured without touching OpenGL.
 */
#include "engine/render/mesh.h"

#include <span>

#include "engine/render/vertex_layout.h"
#include "engine/render/view.h"

namespace kv {
namespace {

// A square of side 1 that faces along `normal`, `distance` from the origin.
void AddFace(Mesh& mesh, Vec3 normal, Vec3 up, float distance) {
  // The order of the operands decides which way the face is wound. For a normal of -z and up of +y
  // it gives +x, so the corners run bottom left, top left, top right: clockwise from the front.
  const Vec3 right = Cross(normal, up);
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec3 position = normal * distance + right * (uv.x - 0.5f) + up * (uv.y - 0.5f);
    mesh.vertices.push_back({.position = position, .normal = normal, .uv = uv});
  }
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

void AddCube(Mesh& mesh) {
  // Two passes of three faces make 24 vertices. Faces share none, since a shared corner could hold
  // just one normal and would blur the edges.
  for (const float side : {-1.0f, 1.0f}) {
    AddFace(mesh, kRight * side, kUp, 0.5f);
    AddFace(mesh, kForward * side, kUp, 0.5f);
    AddFace(mesh, kUp * side, kForward, 0.5f);
  }
}

void AddSphere(Mesh& mesh) {
  constexpr uint32_t kRows = 10;
  constexpr uint32_t kColumns = 20;
  for (uint32_t row = 0; row <= kRows; ++row) {
    // Both loops include their end, which gives 11 rows of 21 vertices. Column 20 lies where
    // column 0 does but has u = 1 instead of 0; without it the last strip would run the texture
    // backwards.
    for (uint32_t column = 0; column <= kColumns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(kColumns, kRows);
      const Vec3 normal = Euler(90 - 180 * uv.y, -360 * uv.x, 0) * kForward;
      const auto here = static_cast<uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back({.position = normal * 0.5f, .normal = normal, .uv = uv});
      // The last row and column only close the grid, and no cell starts there.
      if (row == kRows || column == kColumns) continue;
      const uint32_t above = here + kColumns + 1;
      mesh.indices.insert(mesh.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
    }
  }
}

// Goes through the indices, not the vertices, so a section gets a box of its own and unused
// vertices do not widen it. With no indices the infinite start values would remain, hence the
// early return.
Bounds BoundsOf(const std::vector<MeshVertex>& vertices, std::span<const uint32_t> indices) {
  if (indices.empty()) return {};
  Vec3 min(kInfinity);
  Vec3 max(-kInfinity);
  for (const uint32_t index : indices) {
    min = glm::min(min, vertices[index].position);
    max = glm::max(max, vertices[index].position);
  }
  return BoundsBetween(min, max);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Primitive(std::string_view name) {
  const auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  if (name == "Quad") AddFace(*mesh, -kForward, kUp, 0);
  if (name == "Plane") AddFace(*mesh, kUp, kForward, 0);
  if (name == "Cube") AddCube(*mesh);
  if (name == "Sphere") AddSphere(*mesh);
  // An unknown name has added nothing by now, and the empty index list below tells it apart.
  mesh->Apply();
  return mesh->indices.empty() ? nullptr : mesh;
}

void Mesh::RecalculateNormals() {
  for (MeshVertex& vertex : vertices) vertex.normal = kZero;
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    MeshVertex& a = vertices[indices[first]];
    MeshVertex& b = vertices[indices[first + 1]];
    MeshVertex& c = vertices[indices[first + 2]];
    // The product is left at its full length, twice the triangle's area, so larger triangles count
    // for more in a shared corner. Vertices at the same place under different indices are not
    // smoothed together.
    const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
    for (MeshVertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (MeshVertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
  stale = true;
}

void Mesh::Apply() {
  bounds = BoundsOf(vertices, indices);
  for (Section& section : sections) {
    // A section's run must lie within the indices; subspan does not check it. Adding or removing
    // indices means setting the sections right before this call.
    section.bounds =
        BoundsOf(vertices, std::span(indices).subspan(section.firstIndex, section.indexCount));
  }
  stale = true;
}

void Mesh::Bind() const {
  if (!layout.Exists()) {
    glBindVertexArray(layout.Create());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Create());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Create());
    using Vertex = MeshVertex;
    DeclareCommonInputs<Vertex>();
    DeclareInput<Vertex>(VertexInput::Normal, 3, GL_FLOAT, offsetof(Vertex, normal));
    DeclareInput<Vertex>(VertexInput::Joints, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, joints));
    DeclareInput<Vertex>(VertexInput::Weights, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, weights));
    // The new buffers are empty, so an upload is due whatever the flag said before.
    stale = true;
  }
  glBindVertexArray(layout.Name());
  if (!std::exchange(stale, false)) return;

  // The vertex array remembers the index buffer but not the array buffer, so this one must be
  // bound again before the upload.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace kv

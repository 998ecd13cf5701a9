// Ties the fields of a vertex to the inputs that Shaders/Shared/Prelude.glsl declares. For the
// drawing code only.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace kv {

enum class VertexInput { Position, Uv, Color, Normal, Joints, Weights };

// For the bound vertex array and buffer. Bytes read as 0..1, except for joint numbers.
template <class Vertex>
void DeclareInput(VertexInput input, int count, GLenum type, size_t offset) {
  const auto location = static_cast<GLuint>(input);
  const bool normalized = type == GL_UNSIGNED_BYTE && input != VertexInput::Joints;
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalized, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

template <class Vertex>
void DeclareCommonInputs() {
  DeclareInput<Vertex>(VertexInput::Position, 3, GL_FLOAT, offsetof(Vertex, position));
  DeclareInput<Vertex>(VertexInput::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
  DeclareInput<Vertex>(VertexInput::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace kv

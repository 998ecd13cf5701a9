/*
 * Turns drawing commands into OpenGL calls, with one context object holding the view, scissor,
 * target and counts that they share. Loose triangles, quads and lines are gathered into a batch,
 * which is sent when its material, texture or primitive changes or when other state is about to.
 * Meshes skip the batch and are drawn from their own buffers after it has been flushed. Both ways
 * meet in Draw, which picks the shader variant and sets the state and uniforms anew. Start must
 * come before the other drawing commands, as they use the context unchecked, apart from
 * IsAvailable, Blit and Counts.
 */
#include "engine/render/graphics.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <thread>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/vertex_layout.h"

namespace kv {
namespace {

// What has been gathered for the next draw.
struct Batch {
  // These three decide whether a call can join the batch, and the pointers are compared by
  // address. Flush leaves them set but follows the material only when there are indices to draw.
  const Material* material = nullptr;
  const Texture* texture = nullptr;
  GLenum primitive = GL_TRIANGLES;
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  GpuObject layout{GpuObject::Kind::VertexArray};
  GpuObject vertexBuffer{GpuObject::Kind::Buffer};
  GpuObject indexBuffer{GpuObject::Kind::Buffer};
};

struct Context {
  View view;
  Mat4 worldToClip{1};
  std::optional<Rect> scissor;
  // Null stands for the window.
  RenderTexture* target = nullptr;
  Batch batch;
  // Bound wherever a sampler has no texture it can use.
  Texture white{1, 1};
  DrawCounts counts;
};

// Lives as long as the window.
std::unique_ptr<Context> context;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ApplyScissor() {
  // The scissor is in window pixels, so it is off while a texture is the target. SetTarget
  // therefore calls this again on each change.
  const bool applies = context->scissor && !context->target;
  Switch(GL_SCISSOR_TEST, applies);
  if (!applies) return;
  const glm::ivec2 low = glm::round(glm::clamp(context->scissor->Min(), Vec2(0), Screen::Size()));
  // Clamping the upper corner to the lower one keeps width and height from going negative, which
  // glScissor rejects. A rectangle from x = -10 to 50.4 gives 0 to 50.
  const glm::ivec2 high =
      glm::round(glm::clamp(context->scissor->Max(), Vec2(low), Screen::Size()));
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void ApplyState(const Shader::State& state, bool mirrored) {
  Switch(GL_BLEND, state.blend);
  Switch(GL_CULL_FACE, !state.twoSided);
  Switch(GL_DEPTH_TEST, state.depth != Shader::Depth::Off);
  // Depth::Test compares without writing. With Depth::Off the mask does not matter, since OpenGL
  // writes no depth while the test is disabled.
  glDepthMask(state.depth != Shader::Depth::Test);
  // Clockwise triangles face the front; a matrix that mirrors reverses them on the screen, so the
  // rule is reversed with it.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void ApplyProperties(const Shader::Program& program, const Material& material,
                     const Texture* mainTexture) {
  int unit = 0;
  for (const auto& [name, type, location] : program.properties) {
    if (type == GL_SAMPLER_2D) {
      const Texture* texture =
          name == Material::kMainTexture ? mainTexture : material.GetTexture(name).get();
      // Each sampler gets the next unit. Sampling the texture that is being drawn into is
      // undefined in OpenGL, so white takes its place, as it does for a missing one.
      glActiveTexture(GL_TEXTURE0 + unit);
      (texture && texture != context->target ? *texture : context->white).Bind();
      glUniform1i(location, unit++);
    } else if (type == GL_FLOAT_MAT4) {
      glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(material.GetMatrix(name)));
    } else {
      const Vec4 value = material.GetVector(name);
      if (type == GL_FLOAT) glUniform1f(location, value.x);
      if (type == GL_FLOAT_VEC2) glUniform2f(location, value.x, value.y);
      if (type == GL_FLOAT_VEC3) glUniform3f(location, value.x, value.y, value.z);
      if (type == GL_FLOAT_VEC4) glUniform4f(location, value.x, value.y, value.z, value.w);
    }
  }
}

void ApplyPlacement(const Shader::Program& program, const Mat4& toWorld, const MeshPose& pose) {
  glUniformMatrix4fv(program.modelViewProjection, 1, GL_FALSE,
                     glm::value_ptr(context->worldToClip * toWorld));

  // Normals ignore scale, so a model that is pressed flat into a canvas keeps its shading.
  glm::mat3 turn(toWorld);
  for (int axis = 0; axis < 3; ++axis) turn[axis] = Normalized(turn[axis]);
  // A matrix that flattens z, such as a scale of (100, 100, 0), leaves no third axis. The cross
  // product of the other two supplies it, here (0, 0, 1).
  if (turn[2] == kZero) turn[2] = Cross(turn[0], turn[1]);
  glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(turn));

  if (pose.joints.empty()) return;
  // The last row of a joint's matrix is taken to be (0, 0, 0, 1), so three rows are sent for each.
  // Row 7 is row 1 of joint 2, and rows beyond the array are cut off.
  std::array<Vec4, 3 * Shader::kMaxJoints> rows;
  const size_t count = std::min(3 * pose.joints.size(), rows.size());
  for (size_t row = 0; row < count; ++row) rows[row] = glm::row(pose.joints[row / 3], row % 3);
  glUniform4fv(program.joints, count, glm::value_ptr(rows[0]));
}

// Uniforms belong to a program, so these are set for each draw rather than once per view.
void ApplyLighting(const Shader::Program& program) {
  const Lighting& lighting = context->view.lighting;
  glUniform3fv(program.viewDirection, 1, glm::value_ptr(context->view.Forward()));
  glUniform3fv(program.lightDirection, 1, glm::value_ptr(Normalized(lighting.direction)));
  glUniform3f(program.lightColor, lighting.sun.r, lighting.sun.g, lighting.sun.b);
  glUniform3f(program.shadeColor, lighting.shade.r, lighting.shade.g, lighting.shade.b);
}

// A run of the bound vertex array's indices.
struct Run {
  GLenum primitive = GL_TRIANGLES;
  size_t first = 0;
  size_t count = 0;
  const Texture* texture = nullptr;
};

void Send(const Run& run) {
  // The offset is in bytes: a run that starts at index 6 starts at byte 24.
  glDrawElements(run.primitive, run.count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(run.first * sizeof(uint32_t)));
  ++context->counts.draws;
  if (run.primitive == GL_TRIANGLES) context->counts.triangles += run.count / 3;
}

void Draw(const Run& run, const Material& material, const Mat4& toWorld, const MeshPose& pose) {
  const Shader* shader = material.GetShader().get();
  // DrawMesh relies on an empty run drawing nothing.
  if (!shader || run.count == 0) return;
  const Texture* texture =
      run.texture ? run.texture : material.GetTexture(Material::kMainTexture).get();
  // The variant depends on the joints per vertex, 0 without a pose, and on whether there is a
  // texture.
  const Shader::Program* program =
      shader->Compiled({pose.joints.empty() ? 0 : pose.jointsPerVertex, texture != nullptr});
  if (!program) return;

  // With several samples a pixel, the nearest surface alone is kept in one pass: alpha tells how
  // many samples it covers, and the samples are averaged as it would have been blended.
  const bool nearest = shader->GetState().depth == Shader::Depth::Nearest;
  const bool byCoverage = nearest && context->target && context->target->HasSmoothEdges();

  glUseProgram(program->object.Name());
  ApplyState(shader->GetState(), glm::determinant(glm::mat3(toWorld)) < 0);
  ApplyProperties(*program, material, texture);
  ApplyPlacement(*program, toWorld, pose);
  ApplyLighting(*program);
  if (program->byCoverage >= 0) glUniform1i(program->byCoverage, byCoverage);
  if (byCoverage) {
    // Must follow ApplyState, which may have turned blending on. Coverage is switched off again
    // after the draw because ApplyState does not reset it.
    Switch(GL_BLEND, false);
    Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, true);
    Send(run);
    Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, false);
    return;
  }
  // The first pass writes depth alone. In the second only the nearest surface passes, because
  // GL_LEQUAL accepts a depth equal to the stored one.
  if (nearest) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Send(run);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  Send(run);
}

// Adds vertices to the batch, and gives the index of the first.
uint32_t Gather(const Material& material, const Texture* texture, GLenum primitive,
                std::span<const BatchVertex> vertices) {
  Batch& batch = context->batch;
  if (batch.material != &material || batch.texture != texture || batch.primitive != primitive) {
    Graphics::Flush();
  }
  batch.material = &material;
  batch.texture = texture;
  batch.primitive = primitive;
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
  // With 8 vertices held and 4 added, this gives 12 - 4 = 8.
  return batch.vertices.size() - vertices.size();
}

}  // namespace

bool Graphics::IsAvailable() { return context != nullptr; }

bool Graphics::AffordsSmoothEdges() {
  constexpr unsigned kFewestCores = 4;
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool inSoftware = device.starts_with("llvmpipe") || device.starts_with("softpipe");
  // An unknown number of cores is reported as 0 and counts as too few.
  return !inSoftware || std::thread::hardware_concurrency() >= kFewestCores;
}

const View& Graphics::CurrentView() { return context->view; }

void Graphics::SetView(const View& view) {
  // What was gathered belongs to the old view, so it is sent before the matrix changes.
  Flush();
  context->view = view;
  context->worldToClip = view.WorldToClip();
}

std::optional<Rect> Graphics::Scissor() { return context->scissor; }

void Graphics::SetScissor(std::optional<Rect> rect) {
  // Setting the same rectangle again must not break up the batch.
  if (rect == context->scissor) return;
  Flush();
  context->scissor = rect;
  ApplyScissor();
}

void Graphics::DrawTriangles(const Material& material, const Texture* texture,
                             std::span<const BatchVertex> vertices,
                             std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  const uint32_t first = Gather(material, texture, GL_TRIANGLES, vertices);
  for (const uint32_t index : indices) context->batch.indices.push_back(first + index);
}

void Graphics::DrawQuads(const Material& material, const Texture* texture,
                         std::span<const BatchVertex> vertices) {
  if (vertices.empty()) return;
  const uint32_t first = Gather(material, texture, GL_TRIANGLES, vertices);
  // A quad that starts at vertex 8 becomes the triangles 8, 9, 10 and 8, 10, 11. Vertices left
  // over after the last full quad are not drawn.
  for (uint32_t quad = first; quad + 4 <= first + vertices.size(); quad += 4) {
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
      context->batch.indices.push_back(quad + corner);
  }
}

void Graphics::DrawLines(const Material& material, std::span<const BatchVertex> vertices) {
  if (vertices.empty()) return;
  const uint32_t first = Gather(material, nullptr, GL_LINES, vertices);
  for (uint32_t end = 0; end < vertices.size(); ++end)
    context->batch.indices.push_back(first + end);
}

void Graphics::DrawMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld,
                        const MeshPose& pose) {
  // Comes before Bind, since Flush binds the batch's own vertex array, and what was gathered
  // earlier must be drawn earlier.
  Flush();
  mesh.Bind();
  // A mesh without sections is one run over its indices, and the loop below is skipped.
  Run run{.count = mesh.sections.empty() ? mesh.indices.size() : 0};

  // Neighbouring sections in view are sent together. A posed one may be anywhere.
  const Frustum frustum(context->worldToClip * toWorld);
  for (const Mesh::Section& section : mesh.sections) {
    if (pose.joints.empty() && !frustum.Sees(section.bounds)) continue;
    // A section joins the run if it starts where the run ends and has the same texture. If the
    // middle one of three is out of view, the third starts elsewhere and the first is sent alone.
    if (section.firstIndex != run.first + run.count || section.texture.get() != run.texture) {
      Draw(run, material, toWorld, pose);
      run = {.first = section.firstIndex, .texture = section.texture.get()};
    }
    run.count += section.indexCount;
  }
  Draw(run, material, toWorld, pose);
}

void Graphics::Flush() {
  Batch& batch = context->batch;
  if (!batch.indices.empty()) {
    // The vertex array remembers its index buffer, so that one needs no binding here; the
    // GL_ARRAY_BUFFER binding is not part of it.
    glBindVertexArray(batch.layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, batch.vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(batch.indices).size_bytes(),
                 batch.indices.data(), GL_STREAM_DRAW);
    // The vertices are already in world space, hence the identity.
    Draw({batch.primitive, 0, batch.indices.size(), batch.texture}, *batch.material, Mat4(1), {});
  }
  // Cleared even without indices, so that vertices which formed no full quad do not linger.
  batch.vertices.clear();
  batch.indices.clear();
}

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
  if (!IsAvailable()) return;
  RenderTexture* previous = Target();
  SetTarget(destination);
  // The temporary material lasts until this statement ends, which is enough because Cover flushes
  // before it returns. For the same reason the drawing is done before Resolve.
  Cover(source, {0, 0, 1, 1}, material ? *material : Material(Shader::Require("Screen/Copy")));
  if (destination) destination->Resolve({0, 0, destination->Size().x, destination->Size().y});
  SetTarget(previous);
}

DrawCounts Graphics::Counts() { return context ? context->counts : DrawCounts(); }

void Graphics::Start() {
  context = std::make_unique<Context>();
  const Color32 white = Color32::From(kWhite);
  context->white.SetPixels({&white, 1});

  Batch& batch = context->batch;
  // Stays bound while the buffers are bound and the inputs declared, so that it records them.
  glBindVertexArray(batch.layout.Create());
  glBindBuffer(GL_ARRAY_BUFFER, batch.vertexBuffer.Create());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indexBuffer.Create());
  DeclareCommonInputs<BatchVertex>();
  // BatchVertex has no normal, so the shader reads this constant one instead.
  glVertexAttrib3f(static_cast<GLuint>(VertexInput::Normal), 0, 1, 0);

  // Expects colours already multiplied by their alpha, as Clear does with its own.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void Graphics::Stop() { context.reset(); }

void Graphics::ResetCounts() { context->counts = {}; }

RenderTexture* Graphics::Target() { return context->target; }

void Graphics::SetTarget(RenderTexture* target) {
  Flush();
  context->target = target;
  // Reads the target, so it must come after the assignment.
  ApplyScissor();
  target ? target->BindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const glm::ivec2 size = target ? target->Size() : Screen::Size();
  glViewport(0, 0, size.x, size.y);
}

void Graphics::Clear(Color color) {
  Flush();
  // glClear obeys the depth mask, which a shader that merely tests depth leaves off.
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Graphics::Cover(const Texture* source, Rect part, const Material& material) {
  const View previous = context->view;
  View unitSquare;
  // Maps 0..1 in x and y to the whole target, so one pair of numbers serves as both position and
  // texture coordinate.
  unitSquare.projection = glm::orthoLH_NO(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f);
  SetView(unitSquare);

  const auto corner = [](float x, float y) {
    return BatchVertex{{x, y, 0}, {x, y}, Color32::From(kWhite)};
  };
  const Vec2 low = part.Min();
  const Vec2 high = part.Max();
  const BatchVertex quad[] = {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y),
                              corner(high.x, low.y)};
  DrawQuads(material, source, quad);
  // Besides restoring the view, this sends the quad while the other one is still in force.
  SetView(previous);
}

Picture Graphics::ReadWindow() {
  SetTarget(nullptr);
  Picture picture{Screen::Width(), Screen::Height(), {}};
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  // Blending leaves arbitrary alpha in the window, while the picture is to be opaque.
  for (Color32& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace kv

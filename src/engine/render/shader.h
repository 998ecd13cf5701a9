// A GLSL file under Shaders/ that holds both stages and its drawing state. docs/rendering.md
// describes the form.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_object.h"

namespace kv {

struct ResourceFile;

class Shader {
 public:
  enum class Depth {
    Write,  // Tests and writes.
    Test,   // Tests only.
    // A see-through body hides its far side: it writes depth and lets its alpha choose how many of
    // a pixel's samples it covers, or, with one sample a pixel, writes depth in a pass of its own
    // first.
    Nearest,
    Off,
  };

  struct State {
    bool blend = false;  // Premultiplied: alpha 0 adds light.
    bool twoSided = false;
    Depth depth = Depth::Write;
    int order = 0;  // Added to the renderer's sorting order.
  };

  struct Property {
    std::string name;
    Vec4 defaultValue{0};
  };

  // What a draw brings along; each combination is compiled at its first use.
  struct Variant {
    int jointsPerVertex = 0;
    bool textured = false;
  };

  struct Uniform {
    std::string name;
    unsigned type = 0;
    int location = -1;
  };

  struct Program {
    GpuObject object{GpuObject::Kind::Program};
    bool faulty = false;
    std::vector<Uniform> properties;  // Those that materials fill.
    int modelViewProjection = -1;
    int normalMatrix = -1;
    int joints = -1;
    int viewDirection = -1;
    int lightDirection = -1;
    int lightColor = -1;
    int shadeColor = -1;
    int byCoverage = -1;
  };

  static constexpr int kMaxJoints = 64;
  static constexpr std::string_view kExtensions[] = {".glsl"};
  static std::shared_ptr<Shader> Decode(const ResourceFile& file, std::string& error);

  // By a name such as "Toon/CharacterShader"; null when there is none.
  static std::shared_ptr<Shader> Find(std::string_view name);

  // The same for what cannot be drawn without it: a shader that is missing, cannot be read or is
  // faulty ends the program (Runtime::Fail), naming its file, and gives null.
  static std::shared_ptr<Shader> Require(std::string_view name);

  // Why there is no usable shader by that name, naming the file; empty when there is one.
  static std::string Unusable(std::string_view name);

  const std::string& Name() const { return name; }
  const State& GetState() const { return state; }
  const Property* FindProperty(std::string_view wanted) const;

  // For Graphics. Null when the source does not compile or link, which ends the program
  // (Runtime::Fail) with the file at fault and the driver's first complaint.
  const Program* Compiled(Variant variant) const;

 private:
  // Where a line of `source` was written: an index into `files`, and its line there from 1.
  struct Origin {
    int file = 0;
    int line = 0;
  };

  bool ReadSource(std::string_view text, int file, int includeDepth, std::string& error);
  bool Include(std::string_view included, int from, int line, int includeDepth, std::string& error);
  bool ReadPragma(std::string_view text);
  void Link(Program& program, Variant variant) const;
  std::string Complaint(std::string_view log, int headingLines) const;

  std::string name;
  std::string source;
  std::vector<std::string> files;  // Where each file read was found; the shader's own first.
  std::vector<Origin> origins;     // One for each line of `source`.
  State state;
  std::vector<Property> properties;
  mutable std::array<Program, 6> programs;
};

}  // namespace kv

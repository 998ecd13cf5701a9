#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <locale>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace kv {
namespace {

constexpr std::string_view kFolder = "Shaders/";
constexpr std::string_view kPrelude = "#include \"Shared/Prelude\"";
constexpr std::string_view kInclude = "#include \"";
constexpr std::string_view kPragma = "#pragma ";
constexpr int kDeepestInclude = 8;
constexpr int kLongestText = 1024;

// Gives the compiler's complaint, or an empty text.
std::string AttachStage(GLuint program, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);

  GLint compiled = 0;
  char complaint[kLongestText] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) glGetShaderInfoLog(shader, kLongestText, nullptr, complaint);
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return complaint;
}

// The uniforms that materials fill are those whose name begins with an underscore.
std::vector<Shader::Uniform> MaterialUniforms(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::vector<Shader::Uniform> uniforms;
  for (int index = 0; index < count; ++index) {
    char name[kLongestText] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, kLongestText, nullptr, &size, &type, name);
    if (name[0] == '_') uniforms.push_back({name, type, glGetUniformLocation(program, name)});
  }
  return uniforms;
}

}  // namespace

std::shared_ptr<Shader> Shader::Decode(const ResourceFile& file, std::string& error) {
  const auto shader = std::make_shared<Shader>();
  shader->name = file.path.substr(file.path.starts_with(kFolder) ? kFolder.size() : 0);
  const bool read =
      shader->ReadSource(kPrelude, 0, error) && shader->ReadSource(file.bytes, 0, error);
  return read ? shader : nullptr;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  return Resources::Load<Shader>(fmt::format("{}{}", kFolder, name));
}

const Shader::Property* Shader::FindProperty(std::string_view wanted) const {
  const auto found = std::ranges::find(properties, wanted, &Property::name);
  return found != properties.end() ? &*found : nullptr;
}

const Shader::Program* Shader::Compiled(Variant variant) const {
  Program& program = programs[std::min(variant.jointsPerVertex, 2) * 2 + variant.textured];
  if (!program.object.Exists()) Link(program, variant);
  return program.faulty ? nullptr : &program;
}

bool Shader::ReadSource(std::string_view text, int includeDepth, std::string& error) {
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kInclude)) {
      const std::string included = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
      const auto file = Resources::Read(std::string(kFolder) + included, kExtensions);
      if (!file || includeDepth == kDeepestInclude) {
        error = fmt::format("cannot include \"{}\"", included);
        return false;
      }
      if (!ReadSource(file->bytes, includeDepth + 1, error)) return false;
    } else if (!line.starts_with(kPragma)) {
      source += line + '\n';
    } else if (!ReadPragma(line.substr(kPragma.size()))) {
      error = fmt::format("cannot read \"{}\"", line);
      return false;
    }
  }
  return true;
}

bool Shader::ReadPragma(std::string_view text) {
  std::istringstream words{std::string(text)};
  words.imbue(std::locale::classic());
  std::string keyword;
  words >> keyword;

  if (keyword == "blend") return state.blend = true;
  if (keyword == "two_sided") return state.twoSided = true;
  if (keyword == "order") return static_cast<bool>(words >> state.order);
  if (keyword == "depth") {
    constexpr std::string_view kModes[] = {"write", "test", "nearest", "off"};
    words >> keyword;
    const auto* mode = std::ranges::find(kModes, keyword);
    state.depth = static_cast<Depth>(mode - kModes);
    return mode != std::end(kModes);
  }

  Property property;
  if (keyword != "property" || !(words >> property.name)) return false;
  for (int index = 0; index < 4; ++index) words >> property.defaultValue[index];
  std::erase_if(properties, [&](const Property& earlier) { return earlier.name == property.name; });
  properties.push_back(std::move(property));
  return true;
}

void Shader::Link(Program& program, Variant variant) const {
  const GLuint object = program.object.Create();
  const std::string heading =
      fmt::format("#version 300 es\n#define MAX_JOINTS {}\n#define JOINTS {}\n{}", kMaxJoints,
                  variant.jointsPerVertex, variant.textured ? "#define TEXTURED\n" : "");
  std::string complaint =
      AttachStage(object, GL_VERTEX_SHADER, heading + "#define VERTEX\n" + source);
  complaint += AttachStage(object, GL_FRAGMENT_SHADER, heading + source);
  glLinkProgram(object);

  GLint linked = 0;
  glGetProgramiv(object, GL_LINK_STATUS, &linked);
  program.faulty = !linked;
  if (!linked) {
    char linkComplaint[kLongestText] = "";
    glGetProgramInfoLog(object, kLongestText, nullptr, linkComplaint);
    return Log::Error("{}{}.glsl: {}", kFolder, name,
                      complaint.empty() ? linkComplaint : complaint);
  }

  program.properties = MaterialUniforms(object);
  program.modelViewProjection = glGetUniformLocation(object, "uModelViewProjection");
  program.normalMatrix = glGetUniformLocation(object, "uNormalMatrix");
  program.joints = glGetUniformLocation(object, "uJoints");
  program.viewDirection = glGetUniformLocation(object, "uViewDirection");
  program.lightDirection = glGetUniformLocation(object, "uLightDirection");
  program.lightColor = glGetUniformLocation(object, "uLightColor");
  program.shadeColor = glGetUniformLocation(object, "uShadeColor");
  program.byCoverage = glGetUniformLocation(object, "uByCoverage");
}

}  // namespace kv

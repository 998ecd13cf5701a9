#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <locale>
#include <optional>
#include <regex>
#include <sstream>

#include "engine/core/resources.h"
#include "engine/core/runtime.h"

namespace kv {
namespace {

constexpr std::string_view kFolder = "Shaders/";
constexpr std::string_view kPrelude = "Shared/Prelude";
constexpr std::string_view kInclude = "#include \"";
constexpr std::string_view kPragma = "#pragma ";
constexpr int kDeepestInclude = 8;
// In bytes, the closing zero included; OpenGL cuts a longer log or uniform name to fit.
constexpr int kLongestText = 1024;

// The compiler's complaint when the stage does not compile, which may be empty.
std::optional<std::string> AttachStage(GLuint program, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);

  GLint compiled = 0;
  char complaint[kLongestText] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) glGetShaderInfoLog(shader, kLongestText, nullptr, complaint);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: while it is attached, the program keeps it alive.
  glDeleteShader(shader);
  return compiled ? std::nullopt : std::optional<std::string>(complaint);
}

// A driver's log may open with warnings: the first line that tells of an error, else the first.
std::string FirstError(std::string_view log) {
  std::istringstream lines{std::string(log)};
  std::string first;
  for (std::string line; std::getline(lines, line);) {
    line.erase(0, line.find_first_not_of(" \t"));
    // On a blank line nothing is found, and npos + 1 wraps to 0, so the whole line goes.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.empty()) continue;
    if (line.find("error") != std::string::npos || line.find("ERROR") != std::string::npos)
      return line;
    if (first.empty()) first = line;
  }
  return first.empty() ? "the driver gives no reason" : first;
}

// The uniforms that materials fill are those whose name begins with an underscore.
std::vector<Shader::Uniform> MaterialUniforms(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::vector<Shader::Uniform> uniforms;
  // Only active uniforms are listed, so one that the linked program does not use is missing here.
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
  // "Shaders/Toon/CharacterShader" becomes "Toon/CharacterShader", the form that Find takes.
  shader->name = file.path.substr(file.path.starts_with(kFolder) ? kFolder.size() : 0);
  // Must come before any Include: index 0 stands for the shader's own file in the error messages
  // and in `origins`.
  shader->files.push_back(file.file.string());
  const bool read =
      shader->Include(kPrelude, 0, 0, 0, error) && shader->ReadSource(file.bytes, 0, 0, error);
  return read ? shader : nullptr;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  return Resources::Load<Shader>(fmt::format("{}{}", kFolder, name));
}

std::shared_ptr<Shader> Shader::Require(std::string_view name) {
  std::shared_ptr<Shader> shader = Find(name);
  if (!shader)
    Runtime::Fail(fmt::format("The shader \"{}\" cannot be used: {}", name, Unusable(name)));
  return shader;
}

std::string Shader::Unusable(std::string_view name) {
  const std::string path = fmt::format("{}{}", kFolder, name);
  // Goes from the most telling reason to the least: the fault noted while loading, then a file
  // that is there but gave none, then no file at all.
  if (Resources::Load<Shader>(path)) return {};
  if (std::string fault = Resources::Fault<Shader>(path); !fault.empty()) return fault;
  const auto found = Resources::Locate(path, kExtensions);
  return found ? found->string() + " cannot be read" : fmt::format("there is no {}.glsl", path);
}

const Shader::Property* Shader::FindProperty(std::string_view wanted) const {
  const auto found = std::ranges::find(properties, wanted, &Property::name);
  return found != properties.end() ? &*found : nullptr;
}

const Shader::Program* Shader::Compiled(Variant variant) const {
  // Two slots for each joint count, plain and then textured: one joint with a texture gives 1 * 2
  // + 1 = 3.
  Program& program = programs[std::min(variant.jointsPerVertex, 2) * 2 + variant.textured];
  // Link creates the object before it compiles, so a faulty program is not built again at each
  // draw; `faulty` makes the answer null instead.
  if (!program.object.Exists()) Link(program, variant);
  return program.faulty ? nullptr : &program;
}

bool Shader::ReadSource(std::string_view text, int file, int includeDepth, std::string& error) {
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.starts_with(kInclude)) {
      const std::string included = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
      if (!Include(included, file, number, includeDepth, error)) return false;
    } else if (!line.starts_with(kPragma)) {
      source += line + '\n';
      origins.push_back({file, number});
    } else if (!ReadPragma(line.substr(kPragma.size()))) {
      // The shader's own file is named by the one who reports the fault.
      const std::string where = file == 0 ? "" : files[file] + ", ";
      error = fmt::format("{}line {}: cannot read \"{}\"", where, number, line);
      return false;
    }
  }
  return true;
}

// The prelude is included from line 0 of the shader's own file, which has no such line.
bool Shader::Include(std::string_view included, int from, int line, int includeDepth,
                     std::string& error) {
  const std::string path = fmt::format("{}{}", kFolder, included);
  const std::optional<std::filesystem::path> found = Resources::Locate(path, kExtensions);
  std::string unreadable;
  // The depth limit also ends a ring of files that include each other. Nothing remembers what was
  // included before, so a file named twice is pasted in twice.
  const std::optional<ResourceFile> file = found && includeDepth < kDeepestInclude
                                               ? Resources::Read(path, kExtensions, unreadable)
                                               : std::nullopt;
  if (!file) {
    const std::string where = from == 0 ? "" : files[from] + ", ";
    const std::string at = line == 0 ? "every shader" : fmt::format("{}line {}", where, line);
    const std::string why = !found ? fmt::format("there is no {}.glsl", path)
                            : includeDepth == kDeepestInclude
                                ? fmt::format("includes go deeper than {} files", kDeepestInclude)
                            : unreadable.empty() ? found->string() + " cannot be read"
                                                 : unreadable;
    error = fmt::format("{}: cannot include \"{}\": {}", at, included, why);
    return false;
  }
  // The new file's index is taken before it is read, since its own includes add more behind it.
  // The prelude gets 1.
  files.push_back(file->file.string());
  return ReadSource(file->bytes, std::ssize(files) - 1, includeDepth + 1, error);
}

bool Shader::ReadPragma(std::string_view text) {
  std::istringstream words{std::string(text)};
  // Keeps the decimal sign a point, whatever the global locale is.
  words.imbue(std::locale::classic());
  std::string keyword;
  words >> keyword;

  if (keyword == "blend") return state.blend = true;
  if (keyword == "two_sided") return state.twoSided = true;
  if (keyword == "order") return static_cast<bool>(words >> state.order);
  if (keyword == "depth") {
    // In the order of Depth's values, because the index found is cast to one: "nearest" is at 2,
    // Depth::Nearest. An unknown word gives an index past the end, but the false returned then
    // makes the whole shader fail.
    constexpr std::string_view kModes[] = {"write", "test", "nearest", "off"};
    words >> keyword;
    const auto* mode = std::ranges::find(kModes, keyword);
    state.depth = static_cast<Depth>(mode - kModes);
    return mode != std::end(kModes);
  }

  Property property;
  if (keyword != "property" || !(words >> property.name)) return false;
  // Numbers left out stay 0, and that is no error: "property _Tint 1 0.5" gives (1, 0.5, 0, 0).
  for (int index = 0; index < 4; ++index) words >> property.defaultValue[index];
  // The latest line for a name wins, so a shader can give its own default for a property that an
  // earlier include declared.
  std::erase_if(properties, [&](const Property& earlier) { return earlier.name == property.name; });
  properties.push_back(std::move(property));
  return true;
}

void Shader::Link(Program& program, Variant variant) const {
  const GLuint object = program.object.Create();
  // GLSL wants #version ahead of everything else, so the heading cannot come from the files. Both
  // stages share `source`, and only the vertex stage defines VERTEX to tell them apart.
  const std::string heading =
      fmt::format("#version 300 es\n#define MAX_JOINTS {}\n#define JOINTS {}\n{}", kMaxJoints,
                  variant.jointsPerVertex, variant.textured ? "#define TEXTURED\n" : "");
  // Set before any step that can fail, so that each early return leaves the program marked; only a
  // successful link clears it.
  program.faulty = true;
  const std::pair<GLenum, std::string> stages[] = {{GL_VERTEX_SHADER, heading + "#define VERTEX\n"},
                                                   {GL_FRAGMENT_SHADER, heading}};
  for (const auto& [stage, stageHeading] : stages) {
    if (const auto complaint = AttachStage(object, stage, stageHeading + source)) {
      const int headingLines = std::ranges::count(stageHeading, '\n');
      return Runtime::Fail(fmt::format("The shader {} cannot be compiled: {}", files.front(),
                                       Complaint(*complaint, headingLines)));
    }
  }
  glLinkProgram(object);

  GLint linked = 0;
  glGetProgramiv(object, GL_LINK_STATUS, &linked);
  if (!linked) {
    char complaint[kLongestText] = "";
    glGetProgramInfoLog(object, kLongestText, nullptr, complaint);
    return Runtime::Fail(
        fmt::format("The shader {} cannot be linked: {}", files.front(), FirstError(complaint)));
  }
  program.faulty = false;

  program.properties = MaterialUniforms(object);
  // A uniform that the program does not use gets -1, a location that OpenGL silently ignores when
  // it is set.
  program.modelViewProjection = glGetUniformLocation(object, "uModelViewProjection");
  program.normalMatrix = glGetUniformLocation(object, "uNormalMatrix");
  program.joints = glGetUniformLocation(object, "uJoints");
  program.viewDirection = glGetUniformLocation(object, "uViewDirection");
  program.lightDirection = glGetUniformLocation(object, "uLightDirection");
  program.lightColor = glGetUniformLocation(object, "uLightColor");
  program.shadeColor = glGetUniformLocation(object, "uShadeColor");
  program.byCoverage = glGetUniformLocation(object, "uByCoverage");
}

// Drivers open a complaint with the source's number and the line, as "0:12(3): " or
// "ERROR: 0:12: ". The line is that of the whole text, heading and all, which is told here as
// the line of the file where it was written.
std::string Shader::Complaint(std::string_view log, int headingLines) const {
  // At most nine digits are taken, so the number fits an int and std::stoi cannot overflow.
  static const std::regex kPlace(R"(^(?:ERROR:\s*)?\d+:(\d{1,9})(?:\(\d+\))?:\s*)");
  const std::string first = FirstError(log);
  std::smatch place;
  if (!std::regex_search(first, place, kPlace)) return first;
  const int line = std::stoi(place[1]) - headingLines;
  if (line < 1 || origins.empty()) return first;
  // A line past the end, which a driver may give for an unfinished text, is at the end of the
  // shader's own file, which comes last.
  const Origin& origin = origins[std::min<size_t>(line, origins.size()) - 1];
  const int past = std::max<int>(line - std::ssize(origins), 0);
  return fmt::format("{}, line {}: {}", files[origin.file], origin.line + past,
                     place.suffix().str());
}

}  // namespace kv

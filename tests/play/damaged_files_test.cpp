// A file of the game that is damaged ends the program with the file's name where the player first
// needs it, in place of a screen that waits for good.
#include <zlib.h>

#include "battle/world/game_world.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/compositor.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "play/support/play_test.h"

namespace kv {
namespace {

using testing::HasSubstr;

class DamagedFilesTest : public PlayTest {
 protected:
  // Lays `bytes` over the game's own file, given by its place among the resources. Its fault is
  // logged once, by its own loader, though whatever needed it cannot be used either.
  void Damage(const std::string& file, std::string_view bytes) {
    damaged.Write(file, bytes);
    Resources::Mount(damaged.Path());
    expectedErrors = 1;
  }

  // Steps until the program ends, and gives the reason.
  std::string AwaitFailure() {
    EXPECT_TRUE(WaitFor([] { return Runtime::IsQuitting(); }));
    EXPECT_EQ(Runtime::ExitCode(), 1);
    return Runtime::FailReason();
  }

  // The shipped text of a resource, such as "Shaders/UI/Standard".
  static std::string Shipped(const std::string& path, Resources::Extensions extensions) {
    return *ReadFile(*Resources::Locate(path, extensions));
  }
  static std::string ShippedShader(const std::string& name) {
    return Shipped("Shaders/" + name, Shader::kExtensions);
  }

  TempFolder damaged;
};

TEST_F(DamagedFilesTest, ADamagedLobbyEndsTheGameAtTheTouchToStart) {
  SignIn();
  Damage("Prefabs/UI/Lobby/Home.json", R"({{"name": "Home")");
  Tap("Touch");
  EXPECT_THAT(AwaitFailure(), HasSubstr("Prefabs/UI/Lobby/Home.json"));
  EXPECT_EQ(Scene::Name(), "Title");
}

TEST_F(DamagedFilesTest, ADamagedScreenEndsTheGameWhenItIsOpened) {
  EnterLobby();
  Damage("Prefabs/UI/HeroList.json", R"({"name": "HeroList", "components": )");
  Tap("Home/Heroes");
  EXPECT_THAT(AwaitFailure(), HasSubstr("Prefabs/UI/HeroList.json"));
}

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// A PNG's chunk: its data's length, its type, the data and their checksum.
std::string Chunk(std::string_view type, std::string_view data) {
  const std::string typeAndData = std::string(type).append(data);
  const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()),
                          static_cast<uInt>(typeAndData.size()));
  const auto bigEndian = [](uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  return bigEndian(static_cast<uint32_t>(data.size())) + typeAndData +
         bigEndian(static_cast<uint32_t>(sum));
}

// A PNG whose first image data chunk `change` has changed, with its checksum mended, so that
// nothing but inflating its pixels finds the damage.
std::string WithImageData(std::string png, void (*change)(std::string& data)) {
  const size_t at = png.find("IDAT") - 4;
  const uint32_t length = BigEndianAt(png, at);
  std::string data = png.substr(at + 8, length);
  change(data);
  return png.substr(0, at) + Chunk("IDAT", data) + png.substr(at + 12 + length);
}

void ChangeItsStart(std::string& data) {
  for (size_t i = 0; i < 64; ++i) data[i] ^= 0x5a;
}

void CutItShort(std::string& data) { data.resize(data.size() / 2); }

// What the image data of a picture of one chunk of it inflates to.
std::string Inflated(std::string_view data) {
  constexpr size_t kStep = 1 << 20;
  std::string inflated;
  z_stream stream{};
  inflateInit(&stream);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  int result = Z_OK;
  while (result == Z_OK) {
    inflated.resize(stream.total_out + kStep);
    stream.next_out = reinterpret_cast<Bytef*>(inflated.data() + stream.total_out);
    stream.avail_out = kStep;
    result = inflate(&stream, Z_NO_FLUSH);
  }
  inflated.resize(stream.total_out);
  inflateEnd(&stream);
  return inflated;
}

std::string Deflated(std::string_view bytes) {
  std::string deflated(compressBound(bytes.size()), '\0');
  uLongf size = deflated.size();
  compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
            reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_SPEED);
  deflated.resize(size);
  return deflated;
}

// A whole stream, that inflates to the end, of half the rows that the header states.
void InflateHalfItsRows(std::string& data) {
  std::string rows = Inflated(data);
  rows.resize(rows.size() / 2);
  data = Deflated(rows);
}

// A whole stream of every row, the first opened by a filter that does not exist.
void NameAFilterThatDoesNotExist(std::string& data) {
  std::string rows = Inflated(data);
  constexpr char kNoFilter = 5;
  rows[0] = kNoFilter;
  data = Deflated(rows);
}

// A PNG whose header holds `value` at `at` of its data, with its checksum mended.
std::string WithHeaderField(const std::string& png, size_t at, char value) {
  constexpr size_t kHeaderData = 16, kHeaderLength = 13, kAfterHeader = 33;
  std::string header = png.substr(kHeaderData, kHeaderLength);
  header[at] = value;
  return png.substr(0, kHeaderData - 8) + Chunk("IHDR", header) + png.substr(kAfterHeader);
}

// What is laid over the arena's ground.
struct GroundDamage {
  const char* name;
  std::string (*bytes)(std::string shipped);

  friend void PrintTo(const GroundDamage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedGroundTest : public DamagedFilesTest,
                          public testing::WithParamInterface<GroundDamage> {};

// The material and the scene that need the picture hand its fault on unlogged.
TEST_P(DamagedGroundTest, EndsTheGameBeforeTheBattleWithOneErrorThatNamesIt) {
  EnterLobby();
  const std::string shipped = Resources::Read("Textures/Arena/Ground", Texture::kExtensions)->bytes;
  Damage("Textures/Arena/Ground.png", GetParam().bytes(shipped));
  Tap("Start/Other");
  EXPECT_THAT(AwaitFailure(), HasSubstr("Textures/Arena/Ground.png"));
  EXPECT_FALSE(GameWorld::Singleton());
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedGroundTest,
    testing::Values(
        GroundDamage{
            "NoPicture",
            [](std::string) { return std::string("\x13\x80garbled, and no picture at all"); }},
        // With no window the picture is never decoded, yet the damage is found as it is loaded.
        GroundDamage{"ChangedInItsMiddle",
                     [](std::string bytes) {
                       for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) {
                         bytes[i] ^= 0x5a;
                       }
                       return bytes;
                     }},
        // Every chunk passes its checksum, but the pixels cannot be inflated.
        GroundDamage{"ImageDataChanged",
                     [](std::string bytes) { return WithImageData(bytes, ChangeItsStart); }},
        GroundDamage{"ImageDataCutShort",
                     [](std::string bytes) { return WithImageData(bytes, CutItShort); }},
        GroundDamage{"ImageDataOfHalfItsRows",
                     [](std::string bytes) { return WithImageData(bytes, InflateHalfItsRows); }},
        // Its header states an interlacing that does not exist.
        GroundDamage{"HeaderOfAnUnknownMethod",
                     [](std::string bytes) {
                       constexpr size_t kInterlace = 12;
                       return WithHeaderField(bytes, kInterlace, 2);
                     }},
        // Whole rows of colours from a palette, of which it holds none.
        GroundDamage{"PaletteColoursWithNoPalette",
                     [](std::string bytes) {
                       constexpr size_t kSize = 16;  // Of the header's data: its width and height.
                       constexpr char kDepth = 8, kPaletteColors = 3;
                       const std::string size = bytes.substr(kSize, 8);
                       const uint32_t width = BigEndianAt(size, 0), height = BigEndianAt(size, 4);
                       return std::string("\x89PNG\r\n\x1a\n") +
                              Chunk("IHDR", size + std::string{kDepth, kPaletteColors, 0, 0, 0}) +
                              Chunk("IDAT", Deflated(std::string(height * (1 + width), '\0'))) +
                              Chunk("IEND", "");
                     }},
        // A part that a reader must know to read the picture, of a kind that none knows.
        GroundDamage{"AnUnknownPartThatAReaderMustKnow",
                     [](std::string bytes) {
                       constexpr size_t kAfterHeader = 33;
                       return bytes.insert(kAfterHeader, Chunk("QXYZ", ""));
                     }},
        GroundDamage{
            "ImageDataWithAFilterThatDoesNotExist",
            [](std::string bytes) { return WithImageData(bytes, NameAFilterThatDoesNotExist); }}),
    [](const testing::TestParamInfo<GroundDamage>& test) { return test.param.name; });

// What the game can do without is skipped with one line, and the game goes on.
TEST_F(DamagedFilesTest, APortraitWhosePixelsCannotBeInflatedIsSkipped) {
  Launch();
  Damage("Icon/Hero/p1.png",
         WithImageData(Shipped("Icon/Hero/p1", Texture::kExtensions), ChangeItsStart));
  EnterLobby();
  Tap("Home/Heroes");
  WaitFor([] { return IsShown("Cairn/Portrait"); });
  EXPECT_FALSE(Find<RawImage>("Cairn/Portrait")->GetTexture());
  EXPECT_THAT(Log::LastError(), AllOf(HasSubstr("Icon/Hero/p1.png"), HasSubstr("pixels")));
  EXPECT_FALSE(Runtime::IsQuitting());
}

// Shaders are compiled where something is first drawn, so the game is drawn off screen; the title
// is drawn with the interface's shader.
TEST_F(DamagedFilesTest, AShaderThatCannotBeUsedEndsTheGameAtItsFirstDrawNamingTheFileAtFault) {
  // The interface's shader is an include of the shared part, where its code is.
  const std::string standard = ShippedShader("UI/Standard");
  const std::string shared = ShippedShader("Shared/UI");
  const struct {
    std::string file;
    std::string bytes;
    std::vector<std::string> told;
  } cases[] = {
      // Cut before its include, it has no stages to link.
      {"Shaders/UI/Standard.glsl",
       standard.substr(0, standard.find("#include")),
       {"Shaders/UI/Standard.glsl cannot be linked", "main"}},
      {"Shaders/Shared/UI.glsl",
       shared.substr(0, shared.find("void main")),
       {"Shaders/UI/Standard.glsl cannot be compiled", "Shaders/Shared/UI.glsl, line"}},
      {"Shaders/UI/Standard.glsl",
       standard + "\nvoid Unfinished( {}\n",
       {"Shaders/UI/Standard.glsl cannot be compiled",
        "Shaders/UI/Standard.glsl, line 4: ", "error"}},
      {"Shaders/UI/Standard.glsl",
       "#include \"Shared/Nowhere\"\n" + standard,
       {"Shaders/UI/Standard.glsl: line 1: cannot include \"Shared/Nowhere\"",
        "there is no Shaders/Shared/Nowhere.glsl"}},
      // The heroes of the title's line-up, drawn with their joints.
      {"Shaders/Toon/CharacterShader.glsl",
       "#include \"Shared/Toon\"\nvec3 Unfinished(\n",
       {"Shaders/Toon/CharacterShader.glsl cannot be compiled",
        "Shaders/Toon/CharacterShader.glsl, line 2: "}},
  };
  drawn = true;
  for (const auto& [file, bytes, told] : cases) {
    SCOPED_TRACE(file);
    Launch();
    Damage(file, bytes);
    WaitFor([] { return IsShown("Terms") || IsShown("Login") || IsShown("Touch"); });
    Compositor::Screenshot();
    const std::string reason = AwaitFailure();
    for (const std::string& part : told) EXPECT_THAT(reason, HasSubstr(part));
    EndRun();
    std::filesystem::remove(damaged.Path() / file);
  }
}

// With no window nothing is compiled, but a shader's files are read where its material is.
TEST_F(DamagedFilesTest, AShaderWithAMissingIncludeEndsTheGameBeforeTheBattle) {
  EnterLobby();
  // Only the shader's own loader tells of it, though its materials, the first hero and each tower
  // and citadel cannot be made without it.
  Damage("Shaders/Toon/CharacterShader.glsl", "#include \"Shared/Tooon\"\n");
  Tap("Start/Other");
  EXPECT_THAT(AwaitFailure(), AllOf(HasSubstr("Hero_Rowan"), HasSubstr("Materials/Character.json"),
                                    HasSubstr("Shaders/Toon/CharacterShader.glsl: line 1"),
                                    HasSubstr("there is no Shaders/Shared/Tooon.glsl")));
  ASSERT_TRUE(GameWorld::Singleton());
  EXPECT_FALSE(GameWorld::Singleton()->gameStart);
}

// What is missing first is named, with the scene's file.
TEST_F(DamagedFilesTest, ABattleSceneWithoutItsPlacesIsRefused) {
  const std::string sceneRoot = Shipped("Prefabs/Battle/SceneRoot", Template::kExtensions);
  const Json info = *ParseJson(Shipped("Prefabs/Arena/Info", Template::kExtensions));
  const auto without = [&](std::string_view line) {
    std::string text = sceneRoot;
    return text.erase(text.find(line), line.size());
  };
  Json fewerTowers = info;
  fewerTowers["components"]["Info.Map"]["red_tower"].erase(2);
  Json noWaypoints = info;
  for (Json& anchor : noWaypoints["children"]) {
    if (anchor["name"] == "BlueLane1") anchor.erase("children");
  }
  const struct {
    std::string file;
    std::string bytes;
    std::string told;
  } cases[] = {
      {"Prefabs/Battle/SceneRoot.json",
       without(R"({ "name": "Info", "include": "Prefabs/Arena/Info" },)"),
       R"(lacks "SceneRoot/Info")"},
      {"Prefabs/Battle/SceneRoot.json",
       without(R"({ "name": "Plane", "include": "Prefabs/Arena/Scenery" },)"),
       R"(lacks "SceneRoot/MapRoot/Plane")"},
      {"Prefabs/Arena/Info.json", fewerTowers.dump(),
       R"(lacks the anchor red_tower[2] of "SceneRoot/Info")"},
      {"Prefabs/Arena/Info.json", noWaypoints.dump(), "lacks the waypoints of the anchor paths[1]"},
  };
  for (const auto& [file, bytes, told] : cases) {
    SCOPED_TRACE(told);
    EnterLobby();
    Damage(file, bytes);
    Tap("Start/Other");
    EXPECT_THAT(AwaitFailure(), AllOf(HasSubstr("The battle scene "),
                                      HasSubstr("Scenes/Arena.json "), HasSubstr(told)));
    ASSERT_TRUE(GameWorld::Singleton());
    EXPECT_FALSE(GameWorld::Singleton()->gameStart);
    EndRun();
    std::filesystem::remove(damaged.Path() / file);
  }
}

}  // namespace
}  // namespace kv

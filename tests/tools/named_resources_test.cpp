// A missing sound or picture is passed over in play, so a misspelt name would go unnoticed. Unit
// models, effects and what the skill data names are checked with the battle.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "assets/builder.h"
#include "engine/core/resources.h"

namespace kv::art {
namespace {

bool Exists(const std::string& path) {
  static constexpr std::string_view kKinds[] = {".json", ".txt", ".glsl", ".wav", ".png", ".svg"};
  return Resources::Locate(path, kKinds).has_value();
}

// What the first group of `pattern` matches in the game's sources.
std::set<std::string> NamesInCode(const std::string& pattern) {
  const std::regex wanted(pattern);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    if (!entry.is_regular_file()) continue;
    std::istringstream lines(ReadSource(entry));
    for (std::string line; std::getline(lines, line);) {
      line = line.substr(0, line.find("//"));
      if (line.find('"') == std::string::npos) continue;
      for (std::sregex_iterator at(line.begin(), line.end(), wanted), end; at != end; ++at) {
        names.insert((*at)[1]);
      }
    }
  }
  return names;
}

TEST(NamedResources, ThoseThatTheCodeSpellsOutExist) {
  const std::pair<std::string, const char*> kinds[] = {
      {"Shaders/", R"re(Shader::Find\("([\w/]+)"\))re"},
      {"Sounds/", R"re(Play(?:Sound|SoundWithVolume|BGM)\("(\w+)"[,)])re"},
      {"Icon/Item/", R"re(IconPath::Item\("(\w+)"\))re"},
      {"", R"re("(Materials/\w+)")re"},
      {"", R"re((?:Instantiate|Load|LoadUnit)\("(Prefabs/[\w/]+)"[,)])re"},
  };
  for (const auto& [folder, pattern] : kinds) {
    const std::set<std::string> names = NamesInCode(pattern);
    EXPECT_FALSE(names.empty()) << pattern;
    for (const std::string& name : names) EXPECT_TRUE(Exists(folder + name)) << folder << name;
  }
  // Played through constants.
  for (const char* sound : {"Sounds/Btn_basic", "Sounds/BGM_Lobby", "Sounds/SE_TimeLimit"}) {
    EXPECT_TRUE(Exists(sound)) << sound;
  }
}

}  // namespace
}  // namespace kv::art

/*
 * Turns effect lines into JSON templates and one preload list, all in a single job. The job hands
 * each list in turn to one EffectList, so names, aliases and owners are shared between lists, and
 * an alias may refer to an effect from a list read before its own. Read splits the text,
 * ReadEffect parses a line and stores its finished template, and ReadAlias copies a template
 * stored earlier. Files adds the preload list to what has gathered, so it comes after the last
 * Read.
 */
#include "assets/effects/effect_list.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace kv::art {
namespace {

constexpr std::string_view kFolder = "Prefabs/Effects/";
constexpr std::string_view kAlias = "as";
constexpr std::string_view kBeam = "beam";
constexpr double kBeamSpeed = 10;

std::string LowerCase(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(letter));
  return text;
}

// The whole word must be a number: "1.5x" stops before its end and fails, as does an empty value.
// from_chars also takes "inf" and "nan", so isfinite turns those away.
double ReadNumber(std::string_view text) {
  double number = 0;
  const auto [end, fault] = std::from_chars(text.begin(), text.end(), number);
  if (fault == std::errc() && end == text.end() && std::isfinite(number)) return number;
  throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

std::string ReadColor(std::istream& words) {
  std::string color;
  words >> color;
  if (!Color::Parse(color)) throw std::runtime_error("expected two colours after the kind");
  return color;
}

void ReadOption(const std::string& option, Json& system, Json& root) {
  const std::string key = option.substr(0, option.find('='));
  // A word without "=" is all key, and its value is empty. The min keeps substr from starting past
  // the end, which would throw an out_of_range that Read does not catch.
  const std::string value = option.substr(std::min(key.size() + 1, option.size()));
  if (key == "motif") {
    system[key] = value;
  } else if (key == "layer") {
    root[key] = value;
  } else if (key == "y" || key == "z") {
    // Starting from zeros lets y and z come alone or in either order: "y=1 z=2" gives [0, 1, 2].
    if (!system.contains("offset")) system["offset"] = {0, 0, 0};
    system["offset"][key == "y" ? 1 : 2] = ReadNumber(value);
  } else if (key == "size" || key == "length" || key == "arc" || key == "delay" || key == "time") {
    if (ReadNumber(value) <= 0) throw std::runtime_error(key + " must be above 0");
    system[key == "time" ? "duration" : key] = ReadNumber(value);
  } else {
    throw std::runtime_error(fmt::format("there is no option \"{}\"", key));
  }
}

// The beam component stretches the y axis of its grandchild, and the look lies along z.
void MakeBeam(Json& root, Json system) {
  // The steady time is taken from the system's duration before that is erased; without a "time"
  // option it is 0.
  root["components"]["BeamEffect"] = {{"beamSpeed", kBeamSpeed},
                                      {"steadyTime", system.value("duration", 0.0)}};
  system.erase("duration");
  Json look = {{"name", "Look"}, {"rotation", {-90, 0, 0}}};
  look["components"]["ParticleSystem"] = std::move(system);
  const Json part = {{"name", "Part"}, {"rotation", {90, 0, 0}}, {"children", Json::array({look})}};
  root["children"] = Json::array({{{"name", "Offset"}, {"children", Json::array({part})}}});
}

void AddEffectJob(Builder& builder) {
  const std::vector<std::filesystem::path> lists = builder.Sources("art/effects");
  if (lists.empty()) return;
  // The lists stay in front, so the first of them is blamed for a stray exception. The looks are
  // inputs too, because adding or removing one changes which kinds are valid.
  std::vector<std::filesystem::path> inputs = lists;
  std::set<std::string> looks;
  for (const std::filesystem::path& look : builder.Sources("resources/Particles")) {
    inputs.push_back(look);
    looks.insert(look.stem().string());
  }
  builder.Add({"effects", inputs, [lists, looks](Outputs& outputs) {
                 EffectList effects(looks);
                 for (const auto& list : lists) effects.Read(list, ReadSource(list));
                 outputs = effects.Files();
               }});
}

const Step kStep(AddEffectJob);

}  // namespace

void EffectList::Read(const std::filesystem::path& file, std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string owner = "Public";
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines and comments count too, so that the number in an error matches the file.
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos || line.starts_with('#')) continue;
    if (line.starts_with('[')) {
      owner = line.substr(1, line.find(']') - 1);
      continue;
    }
    try {
      ReadEffect(line, owner);
    } catch (const std::runtime_error& fault) {
      throw SourceError(file, fmt::format("line {}: {}", number, fault.what()));
    }
  }
}

Outputs EffectList::Files() const {
  Outputs files = templates;
  std::string& preloadList = files[fmt::format("{}EffectFileMetaInfo.txt", kFolder)];
  for (const auto& [owner, names] : namesByOwner) {
    preloadList += fmt::format("{}:{}--\n", owner, fmt::join(names, ","));
  }
  return files;
}

void EffectList::ReadEffect(const std::string& line, const std::string& owner) {
  std::istringstream words(line);
  std::string name;
  std::string kinds;
  words >> std::quoted(name) >> kinds;
  // The preload list uses ":", "," and "--" as separators, and a "/" would move the template to
  // another folder.
  if (name.find_first_of(":,/") != std::string::npos || name.find("--") != std::string::npos) {
    throw std::runtime_error("a name cannot hold \":\", \",\", \"/\" or \"--\"");
  }
  // Aliases leave before the check on names, since one that differs from its effect only in case
  // would fail it.
  if (kinds == kAlias) return ReadAlias(name, words);
  if (!lowerCaseNames.insert(LowerCase(name)).second) {
    throw std::runtime_error(fmt::format("there is an effect \"{}\" already", name));
  }

  Json root = Json::object();
  Json system;
  // "fire+smoke" gives two looks in that order; a beam has the one look "tether".
  std::istringstream parts(kinds == kBeam ? "tether" : kinds);
  for (std::string kind; std::getline(parts, kind, '+');) system["looks"].push_back(LookOf(kind));
  system["color"] = ReadColor(words);
  system["accent"] = ReadColor(words);
  for (std::string option; words >> option;) ReadOption(option, system, root);

  if (kinds == kBeam) {
    MakeBeam(root, std::move(system));
  } else {
    root["components"]["ParticleSystem"] = std::move(system);
  }
  templates[fmt::format("{}Public/{}.json", kFolder, name)] = root.dump(2) + '\n';
  // Aliases do not get this far, so the preload list leaves them out.
  namesByOwner[owner].push_back(name);
}

// The code asks for some effects by a second name that differs only in case. Such a copy goes
// beside "Public/", where the game looks first, as no two files of one folder may differ only so.
void EffectList::ReadAlias(const std::string& name, std::istream& words) {
  std::string original;
  std::string rest;
  words >> std::quoted(original);
  if (words >> rest) throw std::runtime_error("an alias takes only the name that it stands for");
  const auto found = templates.find(fmt::format("{}Public/{}.json", kFolder, original));
  if (found == templates.end()) {
    throw std::runtime_error(fmt::format("there is no effect \"{}\" before it", original));
  }
  if (!lowerCaseAliases.insert(LowerCase(name)).second) {
    throw std::runtime_error(fmt::format("there is an alias \"{}\" already", name));
  }
  templates[fmt::format("{}{}.json", kFolder, name)] = found->second;
}

// The look's name is lowered but the kind is not, so "fire" finds "Fire" and returns
// "Particles/Fire", while "Fire" finds nothing.
std::string EffectList::LookOf(const std::string& kind) const {
  for (const std::string& look : looks) {
    if (LowerCase(look) == kind) return "Particles/" + look;
  }
  throw std::runtime_error(fmt::format("there is no kind \"{}\"", kind));
}

}  // namespace kv::art

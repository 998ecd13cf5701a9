// The lists of named effects under art/effects/, and the templates that their lines stand for.
// docs/effects.md describes the lines.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/builder.h"

namespace kv::art {

class EffectList {
 public:
  // `looks` are the names of the particle looks that exist.
  explicit EffectList(std::set<std::string> looks) : looks(std::move(looks)) {}

  // Throws SourceError, which names the file and the line.
  void Read(const std::filesystem::path& file, std::string_view text);

  // A template for each effect, and the preload list.
  Outputs Files() const;

 private:
  void ReadEffect(const std::string& line, const std::string& owner);
  void ReadAlias(const std::string& name, std::istream& words);
  std::string LookOf(const std::string& kind) const;

  std::set<std::string> looks;
  std::set<std::string> lowerCaseNames;
  std::set<std::string> lowerCaseAliases;
  std::map<std::string, std::vector<std::string>> namesByOwner;
  Outputs templates;
};

}  // namespace kv::art

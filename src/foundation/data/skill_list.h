// Every skill set and passive skill of the game, loaded from the data file "SkillData".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/skill_data.h"

namespace kv::Data {

// Loading replaces the records, so a pointer to one is good for a battle but not across a restart.
struct SkillList {
  static constexpr std::string_view kFileName = "SkillData";

  std::vector<Skill> activeList;
  std::vector<PassiveSkill> passiveList;

  // Loads on first use; null for as long as the file cannot be loaded.
  static const SkillList* Singleton();
  // Null when the file is missing, damaged or holds no skill data; `error` then says which file
  // and why, and the other form logs it.
  static const SkillList* LoadAsset(std::string& error);
  static const SkillList* LoadAsset();

  // Reads a document. A fault is logged, or else given in `error`, with the element it was found
  // in.
  static std::optional<SkillList> Parse(std::string_view xml);
  static std::optional<SkillList> Parse(std::string_view xml, std::string& error);
  // Makes `list` the shared instance.
  static const SkillList* Install(SkillList list);

  // For editing: read and write the plain file in the project's assets/data/.
  static const SkillList* Load();
  static bool Save();

  // The first set of that code, or null.
  const Skill* GetSkill(int code) const;
  // The passive at position `code`, counted from 1, or null.
  const PassiveSkill* GetPassive(int code) const;
  // For pickers: "..." and then every passive's name.
  std::vector<std::string> GetNames() const;
};

}  // namespace kv::Data

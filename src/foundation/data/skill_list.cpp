/*
 * Keeps the program's one shared skill list and moves it between the data file, the editable XML
 * file and memory. Singleton returns the held list or loads it through LoadAsset, while Load and
 * Save work on the source file for editing. Both loading paths parse the text into a SkillList and
 * end in InstallDocument, which replaces the held list. Pointers given out lead into `instance`,
 * so records looked up earlier must not be used after a new load.
 */
#include "foundation/data/skill_list.h"

#include "engine/core/files.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "foundation/data/skill_xml.h"
#include "foundation/dev/xml_data.h"
#include "foundation/tables/data_file.h"

namespace kv::Data {
namespace {

std::optional<SkillList> instance;
const GlobalReset kReset([] { instance.reset(); });

// A document that cannot be read leaves no skill data at all.
const SkillList* InstallDocument(std::optional<SkillList> list) {
  instance = std::move(list);
  return instance ? &*instance : nullptr;
}

}  // namespace

// A failed load leaves `instance` empty, so the next call tries the file again and logs again.
const SkillList* SkillList::Singleton() { return instance ? &*instance : LoadAsset(); }

const SkillList* SkillList::LoadAsset(std::string& error) {
  std::string damage;
  if (const std::optional<std::string> xml = DataFile::Read(kFileName, damage)) {
    std::string fault;
    const SkillList* list = InstallDocument(Parse(*xml, fault));
    if (!list) {
      error =
          fmt::format("The data file {} holds no skill data: {}", DataFile::Path(kFileName), fault);
    }
    return list;
  }
  // Empty `damage` after a failed read is taken to mean that there is no such file.
  error = damage.empty() ? fmt::format("Cannot find SkillData : {}", DataFile::Path(kFileName))
                         : damage;
  instance.reset();
  return nullptr;
}

const SkillList* SkillList::LoadAsset() {
  std::string error;
  const SkillList* list = LoadAsset(error);
  if (!list) Log::Error("{}", error);
  return list;
}

std::optional<SkillList> SkillList::Parse(std::string_view xml) {
  std::string error;
  std::optional<SkillList> list = Parse(xml, error);
  if (!list) Log::Error("SkillData: {}", error);
  return list;
}

std::optional<SkillList> SkillList::Parse(std::string_view xml, std::string& error) {
  return RecordFromXml<SkillList>(xml, error);
}

const SkillList* SkillList::Install(SkillList list) { return &instance.emplace(std::move(list)); }

const SkillList* SkillList::Load() {
  const std::filesystem::path file = XmlData::SourceFile(kFileName);
  // A check that itself fails counts as existing, so an empty list is written only where the file
  // is known to be absent.
  if (std::error_code error; std::filesystem::exists(file, error) || error) {
    return InstallDocument(Parse(ReadFile(file).value_or("")));
  }
  const SkillList* empty = Install({});
  Save();
  return empty;
}

bool SkillList::Save() {
  const std::filesystem::path file = XmlData::SourceFile(kFileName);
  if (instance && WriteFile(file, RecordToXml(*instance).ToXml())) return true;
  Log::Error("Cannot save {}", file.string());
  return false;
}

const Skill* SkillList::GetSkill(int code) const {
  const auto found = std::ranges::find(activeList, code, &Skill::code);
  return found != activeList.end() ? &*found : nullptr;
}

const PassiveSkill* SkillList::GetPassive(int code) const {
  // With three passives, code 1 gives entry 0 and code 3 entry 2, while 0 and 4 give null.
  return code >= 1 && code <= std::ssize(passiveList) ? &passiveList[code - 1] : nullptr;
}

std::vector<std::string> SkillList::GetNames() const {
  std::vector<std::string> names = {"..."};
  for (const PassiveSkill& passive : passiveList) names.push_back(passive.name);
  return names;
}

}  // namespace kv::Data

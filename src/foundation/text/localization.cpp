#include "foundation/text/localization.h"

#include "engine/core/device.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "foundation/tables/data_file.h"
#include "foundation/tables/text_parsing.h"

namespace kv {
namespace {

constexpr std::string_view kLanguageSetting = "SystemLanguage";

struct Language {
  std::string_view name;
  std::string_view code;
};
// By the value of Locale.
constexpr Language kLanguages[] = {{"System", ""},    {"Korean", "KO"},    {"English", "EN"},
                                   {"Chinese", "CN"}, {"ChineseTW", "TW"}, {"Japanease", "JA"}};

bool IsLocale(int value) { return value >= 0 && value < std::ssize(kLanguages); }

const Language& LanguageOf(Localization::Locale locale) {
  const int value = static_cast<int>(locale);
  return kLanguages[IsLocale(value) ? value : 0];
}

// The language of a first run: the device's when the game speaks it, else English.
Localization::Locale FirstRunLocale() {
  return Device::Language() == "Korean" ? Localization::Locale::Korean
                                        : Localization::Locale::English;
}

std::optional<Localization> instance;
const GlobalReset kReset([] { instance.reset(); });

}  // namespace

Localization& Localization::Singleton() {
  if (!instance) instance.emplace().SetLocalLanguage();
  return *instance;
}

std::string_view Localization::LocaleName(Locale locale) { return LanguageOf(locale).name; }

std::string Localization::LocaleCode() { return std::string(LanguageOf(GetLocale()).code); }

std::string Localization::LocaleString() { return "-" + LocaleCode(); }

std::string Localization::GetString(std::string_view key) {
  if (key.empty()) return {};
  const Table* table = Singleton().LoadedTable();
  if (!table) {
    Log::Warning("LoadData fail : {}", key);
    return {};
  }
  std::string name(key);
  const auto found = table->find(name);
  return found != table->end() ? found->second : name;
}

std::string Localization::GetNumbered(std::string_view prefix, int number) {
  return GetString(fmt::format("{}{}", prefix, number));
}

bool Localization::Contains(std::string_view key) {
  const Table* table = key.empty() ? nullptr : Singleton().LoadedTable();
  return table && table->contains(std::string(key));
}

void Localization::SetLocalLanguage() {
  std::string_view notice;
  if (const int stored = Settings::GetInt(kLanguageSetting, -1); IsLocale(stored)) {
    locale = static_cast<Locale>(stored);
    ReplaceWithoutFile();
  } else if (locale == Locale::System) {
    locale = FirstRunLocale();
    if (Settings::Has(kLanguageSetting)) {
      // A text reads as absent to GetInt, and is shown as it stands.
      Log::Warning("The stored language {} is none of the game's: the texts are in {}",
                   Settings::GetText(kLanguageSetting, std::to_string(stored)), LocaleName(locale));
    }
    Settings::SetInt(kLanguageSetting, static_cast<int>(locale));
    Settings::Save();
    ReplaceWithoutFile();
    notice = "이전에 로드한 언어가 없습니다.\n";
  } else {
    return;
  }
  if (BuildOptionDefine::useDebugLog) {
    Log::Info("{}{} 언어를 로드하였습니다.", notice, LocaleName(locale));
  }
}

void Localization::SetLanguage(Locale language) {
  if (language == locale) return;
  locale = language;
  Settings::SetInt(kLanguageSetting, static_cast<int>(locale));
  ReplaceWithoutFile();
  LoadLanguage();
}

// Without its file every text would be blank, start after start; "System", the value 0, never has
// one. The replacement is stored, as a first run's choice is, so that it is told once.
void Localization::ReplaceWithoutFile() {
  if (DataFile::Exists(LocaleName(locale))) return;
  for (const Locale replacement : {FirstRunLocale(), Locale::English}) {
    if (replacement == locale || !DataFile::Exists(LocaleName(replacement))) continue;
    Log::Warning("The language file {}.txt is missing: the texts are in {}",
                 DataFile::Path(LocaleName(locale)), LocaleName(replacement));
    locale = replacement;
    Settings::SetInt(kLanguageSetting, static_cast<int>(locale));
    Settings::Save();
    return;
  }
}

// A damaged file ends the game, which cannot speak to the player without it; its texts stay empty,
// and are not read again, until then.
void Localization::LoadLanguage() {
  std::string damage;
  isDamaged = false;
  if (const std::optional<std::string> data = DataFile::Read(LocaleName(locale), damage)) {
    Load(*data);
  } else if (!damage.empty()) {
    langData.emplace();
    isDamaged = true;
    Runtime::Fail(damage);
  } else {
    Log::Warning("can't find {}.txt file from local.", LocaleName(locale));
  }
}

Localization::Table Localization::Parse(std::string_view data) {
  Table table;
  for (std::string_view line : TextParsing::Lines(data)) {
    if (line.starts_with("//")) continue;
    const size_t equals = std::min(line.find('='), line.size());
    std::string_view key = line.substr(0, equals);
    std::string_view value = line.substr(std::min(equals + 1, line.size()));
    // With nothing before the '=', what follows it is a key without a text.
    if (key.empty()) std::swap(key, value);
    if (key.empty()) continue;
    table[std::string(TextParsing::Trim(key))] =
        TextParsing::ReplaceAll(TextParsing::Trim(value), "\\n", "\n");
  }
  return table;
}

const Localization::Table* Localization::LoadedTable() {
  if ((!langData || langData->empty()) && !isDamaged) LoadLanguage();
  return langData ? &*langData : nullptr;
}

}  // namespace kv

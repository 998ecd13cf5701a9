// Every text the player reads, looked up by key in the chosen language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/format.h"

namespace kv {

class Localization {
 public:
  // A name is also the name of the language's data file.
  enum class Locale { System = 0, Korean, English, Chinese, ChineseTW, Japanease };
  using Table = std::unordered_map<std::string, std::string>;

  static constexpr std::string_view kCountry = "KR";

  // First use chooses the language; the file is read at the first look-up.
  static Localization& Singleton();
  static Locale GetLocale() { return Singleton().locale; }
  static std::string_view LocaleName(Locale locale);
  static std::string LocaleCode();    // "EN"
  static std::string LocaleString();  // "-EN"

  // The key itself when the language has no such text; empty when no language could be loaded.
  static std::string GetString(std::string_view key);
  // The text of a numbered key: GetNumbered("Unit", 5) reads "Unit5".
  static std::string GetNumbered(std::string_view prefix, int number);
  // The text with {0}, {1} ... filled in.
  template <typename... Args>
  static std::string GetStringFormat(std::string_view key, const Args&... args) {
    if constexpr (sizeof...(args) == 0) {
      return GetString(key);
    } else {
      return Format(GetString(key), args...);
    }
  }
  static bool Contains(std::string_view key);

  // Takes the stored language or, on a first run, the device's; a language without its file is
  // replaced as on a first run.
  void SetLocalLanguage();
  // Stores the choice, or what replaces it when it has no file, and loads its texts.
  void SetLanguage(Locale language);
  void LoadLanguage();
  // Replaces the texts by the key=value lines of `data`.
  void Load(std::string_view data) { langData = Parse(data); }
  static Table Parse(std::string_view data);

 private:
  // Null when no language file has ever been found.
  const Table* LoadedTable();
  // Where `locale` has no file, the language of a first run that has one, kept for later starts.
  void ReplaceWithoutFile();

  Locale locale = Locale::System;
  std::optional<Table> langData;
  bool isDamaged = false;  // The file of `locale` failed its check.
};

}  // namespace kv

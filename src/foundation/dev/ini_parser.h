// Reads and changes INI text, keeping its comments and the order of its lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace kv {

// Any thread may call it. Of two sections, or two keys, of one name only the first counts.
class INIParser {
 public:
  using Bytes = std::vector<uint8_t>;

  // Opening switches auto-flush off. A missing file is made, empty.
  void Open(const std::filesystem::path& path);
  // The data folder's copy of a text resource, or the resource itself until a copy is written.
  void OpenResource(std::string_view name);
  void OpenFromString(std::string_view str);
  // With `autoFlush`, every change is written at once.
  void Initialize(std::string_view text, bool autoFlush);
  // Writes what has changed, and forgets the file and its text.
  void Close();
  // Reads the text afresh, dropping changes that were not flushed.
  void Refresh();
  void PerformFlush();

  std::filesystem::path FileName() const;
  // The text as of the last flush.
  std::string IniString() const;
  std::string ToString() const { return IniString(); }
  // Not 0 once a file could not be read or written, or a pair could not be stored.
  int Error() const;

  bool IsSectionExists(const std::string& sectionName) const;
  bool IsKeyExists(const std::string& sectionName, const std::string& key) const;
  void SectionDelete(const std::string& sectionName);
  void KeyDelete(const std::string& sectionName, const std::string& key);

  // T is std::string, bool, int, int64_t, double, DateTime or Bytes. A value that is missing, or is
  // no T, gives the default.
  template <class T>
  T ReadValue(const std::string& sectionName, const std::string& key, T defaultValue) const {
    if (const std::optional<std::string> text = Find(sectionName, key)) Decode(*text, defaultValue);
    return defaultValue;
  }
  template <class T>
  void WriteValue(const std::string& sectionName, const std::string& key, const T& value) {
    Store(sectionName, key, Encode(value));
  }

  // Two lower-case hexadecimal digits for each byte.
  static std::string EncodeByteArray(const Bytes& bytes);
  static std::optional<Bytes> DecodeByteArray(std::string_view text);

 private:
  using Section = std::map<std::string, std::string>;
  using Sections = std::map<std::string, Section>;

  static std::string Encode(const char* value) { return value; }
  static std::string Encode(const std::string& value) { return value; }
  static std::string Encode(bool value) { return value ? "1" : "0"; }
  static std::string Encode(int value) { return std::to_string(value); }
  static std::string Encode(int64_t value) { return std::to_string(value); }
  static std::string Encode(double value);
  static std::string Encode(DateTime value) { return value.ToUtcText(); }
  static std::string Encode(const Bytes& value) { return EncodeByteArray(value); }

  // Each leaves `value` alone when the text does not parse.
  static void Decode(const std::string& text, std::string& value) { value = text; }
  static void Decode(const std::string& text, bool& value);
  static void Decode(const std::string& text, int& value);
  static void Decode(const std::string& text, int64_t& value);
  static void Decode(const std::string& text, double& value);
  static void Decode(const std::string& text, DateTime& value);
  static void Decode(const std::string& text, Bytes& value);

  std::optional<std::string> Find(const std::string& sectionName, const std::string& key) const;
  void Store(const std::string& sectionName, const std::string& key, std::string value);
  void NoteChange();
  void Fail(std::string_view reason);
  std::string Rebuild() const;

  mutable std::recursive_mutex mutex;
  std::filesystem::path fileName;
  std::string iniString;
  Sections sections;
  bool autoFlush = false;
  bool cacheModified = false;
  int error = 0;
};

}  // namespace kv

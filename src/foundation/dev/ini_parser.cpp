/*
 * Keeps INI text in two forms: the text as last flushed, and a map of sections that lookups read
 * and changes alter. A change only marks the map as modified; PerformFlush then merges the map
 * into the old text line by line, which is how comments and order survive, and writes the result
 * if a file is set. Opening or refreshing parses the text into a new map. Methods lock and then
 * call one another, so the mutex has to be recursive.
 */
#include "foundation/dev/ini_parser.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/tables/text_parsing.h"
#include "foundation/util/res.h"

namespace kv {
namespace {

using TextParsing::ParseNumber;
using TextParsing::Trim;

// "[video]" gives "video". The least size of 3 turns "[]" away, so no section has an empty name.
std::optional<std::string> ParseHeader(std::string_view line) {
  line = Trim(line);
  if (line.size() < 3 || !line.starts_with('[') || !line.ends_with(']')) return std::nullopt;
  return std::string(line.substr(1, line.size() - 2));
}

struct Pair {
  std::string key;
  std::string value;
};

std::optional<Pair> ParsePair(std::string_view line) {
  line = Trim(line);
  // The first '=' divides the line, so "a = b=c" gives key "a" and value "b=c".
  const size_t equals = line.find('=');
  if (equals == 0 || equals == std::string_view::npos) return std::nullopt;
  return Pair{std::string(Trim(line.substr(0, equals))),
              std::string(Trim(line.substr(equals + 1)))};
}

// Takes the pairs out of `section` as lines.
std::string DrainPairs(std::map<std::string, std::string>& section) {
  std::string lines;
  for (const auto& [key, value] : section) lines += fmt::format("{}={}\n", key, value);
  section.clear();
  return lines;
}

}  // namespace

void INIParser::Open(const std::filesystem::path& path) {
  const std::scoped_lock lock(mutex);
  std::error_code unknown;
  // The file is made only when it is surely absent; if the check itself fails, writing could empty
  // a file that exists.
  if (!std::filesystem::exists(path, unknown) && !unknown) WriteFile(path, "");
  const std::optional<std::string> text = ReadFile(path);
  OpenFromString(text.value_or(""));
  // A file that could not be read must not be overwritten later.
  if (!text) return Fail("cannot read " + path.string());
  // Set last, because OpenFromString clears it. After a failed read it stays empty, and flushes
  // then change only the text in memory.
  fileName = path;
}

void INIParser::OpenResource(std::string_view name) {
  const std::scoped_lock lock(mutex);
  const std::filesystem::path leaf = std::filesystem::path(name).filename();
  OpenFromString(Res::LoadText(name).value_or(""));
  if (Runtime::DataDir().empty() || leaf.empty() || leaf == "." || leaf == "..") return;
  // Set even when no copy exists yet, so the first flush of a change creates one.
  fileName = Runtime::DataDir() / leaf;
  // Initialize leaves fileName alone, where OpenFromString would clear it.
  if (const std::optional<std::string> copy = ReadFile(fileName)) Initialize(*copy, false);
}

void INIParser::OpenFromString(std::string_view str) {
  const std::scoped_lock lock(mutex);
  fileName.clear();
  Initialize(str, false);
}

void INIParser::Initialize(std::string_view text, bool flushAtOnce) {
  const std::scoped_lock lock(mutex);
  iniString = text;
  autoFlush = flushAtOnce;
  Refresh();
}

void INIParser::Close() {
  const std::scoped_lock lock(mutex);
  // Must come first: the next call clears both the file name and the changes.
  PerformFlush();
  OpenFromString("");
}

void INIParser::Refresh() {
  const std::scoped_lock lock(mutex);
  sections.clear();
  cacheModified = false;
  Section* section = nullptr;
  for (std::string_view line : TextParsing::Lines(iniString)) {
    if (const std::optional<std::string> name = ParseHeader(line)) {
      // Null under a repeated header, as before the first one, so the pairs there are skipped.
      section = sections.contains(*name) ? nullptr : &sections[*name];
    } else if (const std::optional<Pair> pair = ParsePair(line); pair && section) {
      // emplace does not replace, which lets the first of two equal keys win.
      section->emplace(pair->key, pair->value);
    }
  }
}

void INIParser::PerformFlush() {
  const std::scoped_lock lock(mutex);
  if (!cacheModified) return;
  iniString = Rebuild();
  // A failed write leaves the flag set, so the next flush tries again. Without a file the new text
  // alone completes the flush.
  cacheModified = !fileName.empty() && !WriteFile(fileName, iniString);
  if (cacheModified) Fail("cannot write " + fileName.string());
}

// New keys go at the end of their section, and new sections at the end of the text.
std::string INIParser::Rebuild() const {
  // Sections leave this copy as their headers are met; those left at the end are new. For example,
  // "[a]", "x = 1", "y=2" with x set to 5, y deleted and z=3 added becomes "[a]", "x=5", "z=3".
  Sections unwritten = sections;
  Section pending;                   // What the section being copied has yet to write.
  const Section* current = nullptr;  // Null where pairs do not count.
  bool isDeleted = false;
  std::string text;
  for (std::string_view line : TextParsing::Lines(iniString)) {
    if (const std::optional<std::string> name = ParseHeader(line)) {
      // The next header ends the section before it, so that one's new keys have to go in here.
      text += DrainPairs(pending);
      auto first = unwritten.extract(*name);
      if (first) pending = std::move(first.mapped());
      // A repeated header finds nothing to extract. Its lines are then copied as they stand,
      // unless the section was deleted, which drops them too.
      current = first ? &sections.at(*name) : nullptr;
      isDeleted = !sections.contains(*name);
    } else if (const std::optional<Pair> pair = ParsePair(line); pair && current) {
      // Drops each line of a deleted key, since a duplicate left behind would count at the next
      // read.
      if (!current->contains(pair->key)) continue;
      // Only a changed value rewrites its line; an equal one keeps its spacing. A duplicate finds
      // its key already extracted and is copied.
      if (const auto now = pending.extract(pair->key); now && now.mapped() != pair->value) {
        text += fmt::format("{}={}\n", now.key(), now.mapped());
        continue;
      }
    }
    if (!isDeleted) text.append(line).append("\n");
  }
  // No header follows the last section, so its new keys are still waiting.
  text += DrainPairs(pending);
  for (auto& [name, section] : unwritten)
    text += fmt::format("[{}]\n{}", name, DrainPairs(section));
  return text;
}

std::filesystem::path INIParser::FileName() const {
  const std::scoped_lock lock(mutex);
  return fileName;
}

std::string INIParser::IniString() const {
  const std::scoped_lock lock(mutex);
  return iniString;
}

int INIParser::Error() const {
  const std::scoped_lock lock(mutex);
  return error;
}

bool INIParser::IsSectionExists(const std::string& sectionName) const {
  const std::scoped_lock lock(mutex);
  return sections.contains(sectionName);
}

bool INIParser::IsKeyExists(const std::string& sectionName, const std::string& key) const {
  return Find(sectionName, key).has_value();
}

void INIParser::SectionDelete(const std::string& sectionName) {
  const std::scoped_lock lock(mutex);
  if (sections.erase(sectionName) > 0) NoteChange();
}

void INIParser::KeyDelete(const std::string& sectionName, const std::string& key) {
  const std::scoped_lock lock(mutex);
  // The check comes first because operator[] would add an empty section, which a flush would write
  // as a header.
  if (IsSectionExists(sectionName) && sections[sectionName].erase(key) > 0) NoteChange();
}

std::optional<std::string> INIParser::Find(const std::string& sectionName,
                                           const std::string& key) const {
  const std::scoped_lock lock(mutex);
  const auto section = sections.find(sectionName);
  if (section == sections.end() || !section->second.contains(key)) return std::nullopt;
  // Returns a copy, as a reference could be changed by another thread once the lock is released.
  return section->second.at(key);
}

void INIParser::Store(const std::string& sectionName, const std::string& key, std::string value) {
  const std::scoped_lock lock(mutex);
  const bool breaksLine = (sectionName + key + value).find_first_of("\r\n") != std::string::npos;
  // With '=' in the key, "a=b" set to "c" would read back as key "a" with value "b=c".
  if (breaksLine || sectionName.empty() || key.empty() || key.find('=') != std::string::npos) {
    return Fail("the pair of key " + key + " would not read back");
  }
  sections[sectionName][key] = std::move(value);
  NoteChange();
}

void INIParser::NoteChange() {
  cacheModified = true;
  if (autoFlush) PerformFlush();
}

void INIParser::Fail(std::string_view reason) {
  // Nothing in the class sets this back to 0, not even opening another file.
  error = 1;
  Log::Error("INIParser: {}", reason);
}

std::string INIParser::EncodeByteArray(const Bytes& bytes) {
  return TextParsing::ToHex(std::string(bytes.begin(), bytes.end()));
}

std::optional<INIParser::Bytes> INIParser::DecodeByteArray(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  for (; !text.empty(); text.remove_prefix(2)) {
    const char* end = text.data() + 2;
    // Both characters must be digits: "1g" stops after one and fails the whole text. Empty text
    // gives an empty array, not a failure.
    if (std::from_chars(text.data(), end, bytes.emplace_back(), 16).ptr != end) return std::nullopt;
  }
  return bytes;
}

// Gives the shortest text that reads back as the same number; std::to_string would cut 1e-7 down
// to "0.000000".
std::string INIParser::Encode(double value) { return fmt::format("{}", value); }

void INIParser::Decode(const std::string& text, bool& value) {
  if (const std::optional<int> number = ParseNumber<int>(text)) value = *number != 0;
}

void INIParser::Decode(const std::string& text, int& value) {
  value = ParseNumber<int>(text).value_or(value);
}

void INIParser::Decode(const std::string& text, int64_t& value) {
  value = ParseNumber<int64_t>(text).value_or(value);
}

void INIParser::Decode(const std::string& text, double& value) {
  value = ParseNumber<double>(text).value_or(value);
}

void INIParser::Decode(const std::string& text, DateTime& value) {
  value = DateTime::ParseUtc(text).value_or(value);
}

void INIParser::Decode(const std::string& text, Bytes& value) {
  value = DecodeByteArray(text).value_or(value);
}

}  // namespace kv

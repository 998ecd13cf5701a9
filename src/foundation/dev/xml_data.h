// For data tools: loads, saves and uploads any record that has an XmlRecord.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "foundation/data/xml_record.h"
#include "foundation/tables/data_file.h"

namespace kv::XmlData {

// The plain file "assets/data/<fileName>.xml" of the checkout that the program was built from.
std::filesystem::path SourceFile(std::string_view fileName);

// Stand in for the build's folder and tool server until the next global reset.
void SetSourceFolder(std::filesystem::path folder);
void SetToolServer(std::string address);

// The local time of the last upload that succeeded; empty before one.
const std::string& LastUpload();

bool SaveDocument(std::string_view fileName, const XmlElement& document);
bool UploadDocument(std::string_view fileName, const XmlElement& document);

// From the game's data file, as the game itself would read it.
template <class T>
std::optional<T> LoadAsset(std::string_view fileName) {
  std::string damage;
  const std::optional<std::string> xml = DataFile::Read(fileName, damage);
  if (!damage.empty()) Log::Error("{}", damage);
  if (!xml) {
    if (damage.empty() && BuildOptionDefine::useDebugLog) Log::Error("Cannot find {}", fileName);
    return std::nullopt;
  }
  std::string error;
  std::optional<T> record = RecordFromXml<T>(*xml, error);
  if (!record) Log::Error("{}: {}", fileName, error);
  return record;
}

template <class T>
std::optional<T> GetObject(std::string_view fileName) {
  return LoadAsset<T>(fileName);
}

// From the source file.
template <class T>
std::optional<T> Load(std::string_view fileName) {
  Log::Info("{}", XmlRecord<T>::kName);
  std::string error = "the file cannot be read";
  const std::optional<std::string> xml = ReadFile(SourceFile(fileName));
  std::optional<T> record = xml ? RecordFromXml<T>(*xml, error) : std::nullopt;
  if (!record) Log::Warning("loadFail {} {}", fileName, error);
  return record;
}

// Writes the source file, and the record's JSON form beside it.
template <class T>
bool Save(std::string_view fileName, const T& record) {
  return SaveDocument(fileName, RecordToXml(record));
}

// Posts the JSON form to the tool server and waits for the answer; if that is good, saves.
template <class T>
bool Upload(std::string_view fileName, const T& record) {
  return UploadDocument(fileName, RecordToXml(record));
}

}  // namespace kv::XmlData

// Text for debugging: a trace that is collected and written to a file, and a shared scratch text.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace kv {

namespace VexDebugTracer {

inline constexpr size_t kFileLogLineMax = 1'000'000;  // Characters.

void AddLog(std::string_view log);
// Writes the trace out once it has grown beyond kFileLogLineMax.
void PrintLog();
// Appends the trace and then `msg` to a file under Logs/ in the data folder that is named after the
// present time. An empty trace writes nothing; one that cannot be written is kept.
void WriteLogFile(std::string_view msg);

}  // namespace VexDebugTracer

namespace VexTempString {

inline constexpr size_t kDefaultCapacity = 65535;

std::string& GetEmptyString();
void EmptyUpString();
const std::string& GetString();
void AppendString(std::string_view value);

template <class... Args>
void MakeUpString(std::string_view format, const Args&... args) {
  AppendString(Format(format, args...));
}

template <class... Args>
std::string FastMakeString(std::string_view format, const Args&... args) {
  const std::string text = Format(format, args...);
  return GetEmptyString() = text;
}

}  // namespace VexTempString
}  // namespace kv

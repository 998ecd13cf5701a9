/*
 * Two process-wide strings lie behind free functions: one gathers trace lines until they are
 * written out, the other is scratch text that its callers share. Neither has a lock, and a global
 * reset empties both.
 */
#include "foundation/dev/debug_text.h"

#include <fstream>

#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace kv {
namespace {

constexpr std::string_view kPlatform = "Linux";

std::string logBuilder;
std::string builder;

const GlobalReset kReset([] {
  logBuilder.clear();
  builder.clear();
});

}  // namespace

void VexDebugTracer::AddLog(std::string_view log) { logBuilder.append(log).append("\n"); }

void VexDebugTracer::PrintLog() {
  if (logBuilder.size() > kFileLogLineMax) WriteLogFile("Auto saved");
}

void VexDebugTracer::WriteLogFile(std::string_view msg) {
  if (logBuilder.empty() || Runtime::DataDir().empty()) return;
  const std::filesystem::path file =
      Runtime::DataDir() / "Logs" /
      Format("{0:yyyyMMdd_HHmmss}_{1}.txt", DateTime::Now(), kPlatform);
  std::error_code shownByTheWrite;
  std::filesystem::create_directories(file.parent_path(), shownByTheWrite);
  // The flush in endl makes a failed write show in this test, before the trace is cleared.
  if (std::ofstream(file, std::ios::app) << logBuilder << msg << std::endl) {
    logBuilder.clear();
  } else {
    Log::Error("Cannot write {}", file.string());
  }
}

std::string& VexTempString::GetEmptyString() {
  // Callers get the shared text itself, so this also empties what an earlier caller still refers
  // to.
  builder.clear();
  builder.reserve(kDefaultCapacity);
  return builder;
}

void VexTempString::EmptyUpString() { builder.clear(); }

const std::string& VexTempString::GetString() { return builder; }

void VexTempString::AppendString(std::string_view value) { builder.append(value); }

}  // namespace kv

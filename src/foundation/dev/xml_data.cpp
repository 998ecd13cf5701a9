/*
 * Finds, saves and uploads the documents of the data tools. Saving writes XML and JSON side by
 * side; uploading posts the JSON, blocks the calling thread until the answer comes, and saves only
 * if that is good. The folder, the server and the time of the last upload share one state without
 * a lock.
 */
#include "foundation/dev/xml_data.h"

#include <thread>

#include "engine/core/format.h"
#include "engine/core/global_reset.h"
#include "engine/net/http.h"
#include "foundation/tables/build_settings.h"

namespace kv::XmlData {
namespace {

constexpr std::chrono::milliseconds kPollInterval(5);

struct State {
  std::filesystem::path sourceFolder = BuildSettings::DataSourceFolder();
  std::string toolServer{BuildSettings::ToolServer()};
  std::string lastUpload;
} state;

// Assigning a new State runs its initializers again, which brings back the build's folder and
// server.
const GlobalReset kReset([] { state = {}; });

HttpResponse PostAndWait(HttpPost post) {
  const std::unique_ptr<HttpTransfer> transfer = Http::Post(std::move(post));
  while (true) {
    // The response is copied out because the transfer that it came from ends with this function.
    if (const HttpResponse* response = transfer->Poll()) return *response;
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace

std::filesystem::path SourceFile(std::string_view fileName) {
  // Appended, not set as an extension, so "a.b" becomes "a.b.xml" and not "a.xml".
  return state.sourceFolder / std::string(fileName).append(".xml");
}

void SetSourceFolder(std::filesystem::path folder) { state.sourceFolder = std::move(folder); }

void SetToolServer(std::string address) { state.toolServer = std::move(address); }

const std::string& LastUpload() { return state.lastUpload; }

bool SaveDocument(std::string_view fileName, const XmlElement& document) {
  std::filesystem::path file = SourceFile(fileName);
  const bool savedXml = WriteFile(file, document.ToXml());
  // This changes `file` itself, and runs even if the XML could not be written.
  const bool savedJson = WriteFile(file.replace_extension(".json"), document.ToJson());
  if (savedXml && savedJson) return true;
  Log::Warning("SaveFail {} cannot write to {}", fileName, file.parent_path().string());
  return false;
}

bool UploadDocument(std::string_view fileName, const XmlElement& document) {
  if (state.toolServer.empty()) return false;
  const HttpResponse response = PostAndWait({.url = state.toolServer + "/TOOL/json/equipment",
                                             .contentType = "application/json",
                                             .body = document.ToJson(),
                                             .accept = "application/json"});
  if (response.Failed()) {
    Log::Error("Upload Failed! \n{}", response.error);
    return false;
  }
  // Noted before saving, so it moves on even when the save fails and the result is false.
  state.lastUpload = ToText(DateTime::Now(), "yyyy/MM/dd HH:mm:ss");
  Log::Info("Upload Success : {}", state.lastUpload);
  return SaveDocument(fileName, document);
}

}  // namespace kv::XmlData

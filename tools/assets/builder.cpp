/*
 * Rebuilds only what has changed. Step objects register functions, AddAllSteps has them add their
 * jobs, and Run then spreads the jobs over threads. A ledger in the output folder carries each
 * job's fingerprint and file list from one run to the next; it decides which jobs may be skipped
 * and which old files no job writes any more.
 */
#include "assets/builder.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace kv::art {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLedgerName = ".ledger.json";

// What a job was last built from, and what it wrote.
struct Record {
  size_t fingerprint = 0;
  std::vector<std::string> files;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Record, fingerprint, files)
};
using Ledger = std::map<std::string, Record>;

// Held inside a function so that it exists by the time the first Step, a static object in some
// other file, registers itself.
std::vector<void (*)(Builder&)>& Steps() {
  static std::vector<void (*)(Builder&)> steps;
  return steps;
}

Ledger ReadLedger(const fs::path& out) {
  try {
    return nlohmann::json::parse(ReadFile(out / kLedgerName).value_or("{}")).get<Ledger>();
  } catch (const nlohmann::json::exception&) {
    // A damaged ledger counts as an empty one: every job runs again, and no file is removed as an
    // orphan.
    return {};
  }
}

// The builder's own code is an input of every job.
size_t Fingerprint(const Job& job) {
  static const size_t program = std::hash<std::string>()(ReadSource(ProgramFile()));
  std::string all = std::to_string(program);
  // The order of the inputs counts as well as their names and contents.
  for (const fs::path& input : job.inputs) all += input.filename().string() + ReadSource(input);
  return std::hash<std::string>()(all);
}

// Brings the job's files and `record` up to date, and answers whether that took any work.
bool Update(const Job& job, const fs::path& out, Record& record) {
  const size_t fingerprint = Fingerprint(job);
  const auto exists = [&](const std::string& file) { return fs::exists(out / file); };
  // The files are checked too, so deleting an output is enough to have it made again.
  if (fingerprint == record.fingerprint && std::ranges::all_of(record.files, exists)) return false;

  Outputs outputs;
  job.make(outputs);
  Record made{.fingerprint = fingerprint};
  for (const auto& [file, bytes] : outputs) {
    if (!WriteFile(out / file, bytes, Durability::Cached)) {
      throw SourceError(out / file, "cannot be written");
    }
    made.files.push_back(file);
  }
  // Replaced only once every file is written. A job that fails keeps its old record, so the new
  // fingerprint is not taken as done and its earlier files are not orphans.
  record = std::move(made);
  return true;
}

void RemoveOrphans(const fs::path& out, const Ledger& before, const Ledger& after) {
  std::set<std::string> kept;
  // Gathered over all jobs first, so a file that moved from one job to another survives.
  for (const auto& [name, record] : after) kept.insert(record.files.begin(), record.files.end());
  for (const auto& [name, record] : before) {
    for (const std::string& file : record.files) {
      if (!kept.contains(file)) fs::remove(out / file);
    }
  }
}

}  // namespace

std::string ReadSource(const fs::path& file) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) throw SourceError(file, "cannot be read");
  return *std::move(text);
}

Json ReadJsonSource(const fs::path& file) {
  std::string error;
  std::optional<Json> json = ParseJson(ReadSource(file), &error);
  if (!json) throw SourceError(file, error);
  return *std::move(json);
}

Step::Step(void (*addJobs)(Builder&)) { Steps().push_back(addJobs); }

Builder::Builder(fs::path assets, fs::path out) : assets(std::move(assets)), out(std::move(out)) {}

std::vector<fs::path> Builder::Sources(const std::string& folder) const {
  std::vector<fs::path> files;
  // With an error code, a missing folder yields no files instead of an exception.
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(assets / folder, absent)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory order is unspecified, and a different order would change the fingerprint.
  std::ranges::sort(files);
  return files;
}

void Builder::AddAllSteps() {
  for (const auto addJobs : Steps()) addJobs(*this);
}

Builder::Result Builder::Run() {
  const Ledger before = ReadLedger(out);
  Ledger after;
  for (const Job& job : jobs) {
    // Every entry is made before the threads start, so they never alter the map itself, only their
    // own job's record. Job names must therefore differ.
    after[job.name] = before.contains(job.name) ? before.at(job.name) : Record();
  }

  // One slot for each job lets threads report without a lock and keeps the errors in the order of
  // the jobs.
  std::vector<std::string> errors(jobs.size());
  std::atomic<size_t> next = 0;
  std::atomic<int> built = 0;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const Job& job = jobs[i];
      try {
        built += Update(job, out, after.at(job.name));
      } catch (const SourceError& error) {
        errors[i] = error.what();
      } catch (const std::exception& error) {
        // Nothing may escape from here, since an exception that leaves a thread ends the program.
        errors[i] = (job.inputs.empty() ? job.name : job.inputs[0].string()) + ": " + error.what();
      }
    }
  };
  // hardware_concurrency may answer 0, and at least one worker is needed.
  std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();

  RemoveOrphans(out, before, after);
  WriteFile(out / kLedgerName, nlohmann::json(after).dump(), Durability::Cached);
  std::erase(errors, "");
  return {built, errors};
}

}  // namespace kv::art

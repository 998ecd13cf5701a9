// Turns the text sources under assets/art/ into resources, redoing only what has changed.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"

namespace kv::art {

// A fault in a source file. It stops the job that meets it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error(file.string() + ": " + reason) {}
};

// Both throw SourceError.
std::string ReadSource(const std::filesystem::path& file);
Json ReadJsonSource(const std::filesystem::path& file);

// The bytes of a job's files, by resource path with extension ("Sounds/CoinSound.wav").
using Outputs = std::map<std::string, std::string>;

// One unit of work. Jobs run side by side, and nothing of one is written unless it succeeds.
struct Job {
  std::string name;                           // Unique.
  std::vector<std::filesystem::path> inputs;  // The first is blamed for any other exception.
  std::function<void(Outputs&)> make;
};

class Builder {
 public:
  struct Result {
    int built = 0;
    std::vector<std::string> errors;
  };

  Builder(std::filesystem::path assets, std::filesystem::path out);

  // A file under assets/, and the files of a folder under it in a fixed order.
  std::filesystem::path Source(const std::string& relative) const { return assets / relative; }
  std::vector<std::filesystem::path> Sources(const std::string& folder) const;

  void Add(Job job) { jobs.push_back(std::move(job)); }
  void AddAllSteps();

  // Runs the jobs whose inputs changed, and removes the files that no job makes any more.
  Result Run();

 private:
  std::filesystem::path assets;
  std::filesystem::path out;
  std::vector<Job> jobs;
};

// A kind of asset. Define one at namespace scope, with the function that adds its jobs.
struct Step {
  explicit Step(void (*addJobs)(Builder&));
};

}  // namespace kv::art

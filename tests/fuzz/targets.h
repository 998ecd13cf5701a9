// The readers that take data from outside the program, each wrapped to take one damaged input.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv::Fuzz {

// An input and what it stands for: a table's name, a language, an operation. The label is never
// damaged; it says which reader the bytes go to.
struct Sample {
  std::string label;
  std::string bytes;
};

class Target {
 public:
  virtual ~Target() = default;

  // The shipped files, or what the game and its server really exchange.
  virtual std::vector<Sample> Corpus() = 0;
  // Pieces of the input's syntax that are worth inserting.
  virtual std::span<const std::string_view> Tokens() const = 0;
  // Reads one input as the game would. Gives what is wrong with the answer, if anything; faults
  // that stop the program are the sanitizers' to report.
  virtual std::string Run(const Sample& sample) = 0;
};

std::span<const std::string_view> TargetNames();
// Null for an unknown name.
std::unique_ptr<Target> MakeTarget(std::string_view name);

}  // namespace kv::Fuzz

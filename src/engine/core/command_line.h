// A program's options, with --help and one clear line for a bad one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace CLI {
class App;
}

namespace kv {

class CommandLine {
 public:
  explicit CommandLine(const std::string& description);
  ~CommandLine();

  // A name without dashes is a positional argument; a bool is a switch that takes no value.
  template <class T>
  void Optional(const std::string& name, T& value, const std::string& help) {
    Add(name, &value, help, false);
  }
  template <class T>
  void Required(const std::string& name, T& value, const std::string& help) {
    Add(name, &value, help, true);
  }

  // Gives the exit code when the program is to end: after --help, or a bad option.
  std::optional<int> Parse(int argc, char** argv);

 private:
  using Target = std::variant<std::string*, int*, uint32_t*, float*, bool*>;
  void Add(const std::string& name, Target target, const std::string& help, bool required);

  std::unique_ptr<CLI::App> parser;
};

}  // namespace kv

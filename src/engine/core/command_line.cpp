/*
 * Hands each option to CLI11, which writes straight into the caller's variables, so these must
 * outlive the call to Parse.
 */
#include "engine/core/command_line.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

namespace kv {

CommandLine::CommandLine(const std::string& description)
    : parser(std::make_unique<CLI::App>(description)) {}

CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, Target target, const std::string& help,
                      bool required) {
  // A switch drops `required`, since leaving it out already means false or whatever the variable
  // held.
  if (bool** flag = std::get_if<bool*>(&target)) {
    parser->add_flag(name, **flag, help);
    return;
  }
  std::visit([&](auto* value) { parser->add_option(name, *value, help)->required(required); },
             target);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  constexpr int kUsageError = 2;
  try {
    parser->parse(argc, argv);
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help would
    // end with the usage error.
    return std::nullopt;
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser->help());
    return 0;
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{} (see --help)\n", error.what());
    return kUsageError;
  }
}

}  // namespace kv

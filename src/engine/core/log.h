// The log stream. Any thread may write to it; its one handler runs on the main thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace kv {

enum class LogKind { Error, Assert, Warning, Log, Exception };

struct LogMessage {
  LogKind kind;
  std::string text;
  std::string callSite;  // "file.cpp:12"
};

// A checked fmt pattern that remembers where it was written.
template <class... Args>
struct LogPattern {
  template <class Text>
  consteval LogPattern(const Text& text,
                       std::source_location site = std::source_location::current())
      : pattern(text), site(site) {}

  fmt::format_string<Args...> pattern;
  std::source_location site;
};

class Log {
 public:
  template <class... Args>
  using Pattern = LogPattern<std::type_identity_t<Args>...>;

  template <class... Args>
  static void Info(Pattern<Args...> pattern, Args&&... args) {
    Write(LogKind::Log, pattern.pattern, fmt::make_format_args(args...), pattern.site);
  }
  template <class... Args>
  static void Warning(Pattern<Args...> pattern, Args&&... args) {
    Write(LogKind::Warning, pattern.pattern, fmt::make_format_args(args...), pattern.site);
  }
  template <class... Args>
  static void Error(Pattern<Args...> pattern, Args&&... args) {
    Write(LogKind::Error, pattern.pattern, fmt::make_format_args(args...), pattern.site);
  }

  // For the reason of a failure that hands on an error logged already: an ErrorWatch keeps it as
  // it would an error, but nothing is logged or counted again.
  static void HandOn(std::string_view reason);

  // What the handler itself logs is not handed back to it.
  static void SetHandler(std::function<void(const LogMessage&)> handler);

  // Hands over the messages of other threads. The frame loop calls it.
  static void Deliver();

  // Every error since the last global reset. Errors and warnings are also printed to the standard
  // error stream; the rest only when the environment sets KORVANE_VERBOSE.
  static int ErrorCount();
  static std::string LastError();

 private:
  static void Write(LogKind kind, fmt::string_view pattern, fmt::format_args args,
                    std::source_location site);
};

// While it lives, keeps the first error logged on its thread: the reason of a failure that the
// code below has logged, for a caller that must hand that reason on.
class ErrorWatch {
 public:
  ErrorWatch();
  ~ErrorWatch();
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;

  // Empty while there has been none.
  const std::string& First() const { return first; }

 private:
  friend class Log;

  std::string first;
  ErrorWatch* outer;
};

}  // namespace kv

// Composite formatting for the texts that players read, the same in every C locale.
//
//   Format("{0:00}:{1:00}", 3, 7)     "03:07"
//   Format("{0:N0} coins", 12500)     "12,500 coins"
//
// A number's pattern is "N" and a count of decimals, or is made of '0' (a digit that always shows),
// '#' (one that shows if it matters), '.' and ',' (groups of three). Halves round away from zero.
// A date's pattern uses yyyy, MM, dd, HH, mm and ss, in local time.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"

namespace kv {

class FormatArgument {
 public:
  template <std::integral T>
  FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(bool flag) : value(flag ? "True" : "False") {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(text) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(std::string text) : value(std::move(text)) {}
  FormatArgument(DateTime date) : value(date) {}

  std::string ToText(std::string_view pattern) const;

 private:
  std::variant<std::string, int64_t, float, double, DateTime> value;
};

// With no pattern a float shows at most 7 significant digits, and no trailing ".0".
inline std::string ToText(const FormatArgument& value, std::string_view pattern = {}) {
  return value.ToText(pattern);
}

// "{{" and "}}" stand for braces. A malformed text, or one that names an argument it was not given,
// comes back unformatted.
std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view text, const Args&... arguments) {
  const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
  return FormatList(text, {list.begin(), list.size()});
}

}  // namespace kv

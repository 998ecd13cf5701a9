/*
 * Fills the numbered placeholders of a text with numbers, dates and strings. FormatList walks the
 * text and hands what stands between two braces to Fill, which picks the argument and passes the
 * rest to ToText as a pattern. Finite numbers become a Decimal, which is strings of digits, and
 * FormatNumber rounds, trims, pads and groups those digits with no further floating-point
 * arithmetic.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kv {
namespace {

// Significant digits kept from a float. 0.1f widened to double is about 0.10000000149, and seven
// digits bring it back to 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A number as decimal digits, so that 2.675 rounds as it reads and not as it is stored.
struct Decimal {
  bool negative = false;
  std::string whole;  // No leading zeros: empty below 1.
  std::string fraction;

  void RoundTo(size_t decimals) {
    // The first dropped digit decides, whatever the sign. 2.675 to 2 decimals drops a 5, so 67
    // becomes 68; 9.96 to 1 decimal carries through both strings and gives 10.0.
    const bool up = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    if (up && Carry(fraction) && Carry(whole)) whole.insert(0, 1, '1');
  }

  bool IsZero() const { return (whole + fraction).find_first_not_of('0') == std::string::npos; }

 private:
  // Adds one in the last place, and answers whether that overflowed.
  static bool Carry(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
      if (++*digit <= '9') return false;
      *digit = '0';
    }
    // An empty string overflows at once. 0.96 to 0 decimals has no digits left in either string,
    // so RoundTo inserts the 1.
    return true;
  }
};

Decimal ToDecimal(int64_t number) {
  if (number == 0) return {};
  // The sign is cut from the text and the number is not negated, so the lowest int64_t works too.
  return {number < 0, std::to_string(number).substr(number < 0)};
}

Decimal ToDecimal(double number, int significantDigits) {
  if (number == 0) return {};
  const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
  std::string digits = scientific[0] + scientific.substr(2, significantDigits - 1);
  // How many digits stand before the decimal point. 1234.5 is 1.2345e+03, which gives 4; 0.05 is
  // 5e-02, which gives -1, so one zero goes ahead of its digits in the fraction.
  const int point = std::stoi(scientific.substr(scientific.find('e') + 1)) + 1;
  if (point <= 0) return {number < 0, "", std::string(-point, '0') + digits};
  // A large number can have more whole digits than were kept: 1e20 needs 21, and zeros fill the
  // rest.
  digits.resize(std::max<size_t>(digits.size(), point), '0');
  return {number < 0, digits.substr(0, point), digits.substr(point)};
}

struct NumberPattern {
  size_t minWhole = 1;
  size_t minDecimals = 0;
  size_t maxDecimals = 64;
  bool grouped = false;
};

NumberPattern ParseNumberPattern(std::string_view pattern) {
  if (pattern.empty()) return {};
  if (pattern[0] == 'N') {
    uint8_t decimals = 2;
    // After a bare "N" there is nothing to parse, and decimals stays 2.
    std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), decimals);
    return {1, decimals, decimals, true};
  }
  const auto count = [](std::string_view text, char c) -> size_t {
    return std::ranges::count(text, c);
  };
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  // Still begins with the point, which the counts ignore. "#,##0.0#" asks for at least 1 whole
  // digit, 1 to 2 decimals and groups, so 1234.5 becomes "1,234.5".
  const std::string_view decimals = pattern.substr(whole.size());
  return {count(whole, '0'), count(decimals, '0'), count(decimals, '0') + count(decimals, '#'),
          count(pattern, ',') > 0};
}

std::string FormatNumber(Decimal number, std::string_view patternText) {
  const NumberPattern pattern = ParseNumberPattern(patternText);
  number.RoundTo(pattern.maxDecimals);
  while (number.fraction.size() > pattern.minDecimals && number.fraction.back() == '0') {
    number.fraction.pop_back();
  }

  std::string text = number.whole;
  if (text.size() < pattern.minWhole) text.insert(0, pattern.minWhole - text.size(), '0');
  if (pattern.grouped) {
    // The index is signed so that it can fall below zero and end the loop: 12500 takes a comma at
    // 2, and -1 stops it.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
  }
  if (!number.fraction.empty()) text += '.' + number.fraction;
  // The zero test comes after rounding, so -0.4 under "0" shows as "0" and not "-0".
  return number.negative && !number.IsZero() ? '-' + text : text;
}

std::string FormatReal(double number, int significantDigits, std::string_view pattern) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  return FormatNumber(ToDecimal(number, significantDigits), pattern);
}

std::string FormatDate(DateTime date, std::string_view pattern) {
  const CalendarTime t = date.Local();
  const std::pair<std::string_view, int> parts[] = {{"yyyy", t.year}, {"MM", t.month},
                                                    {"dd", t.day},    {"HH", t.hour},
                                                    {"mm", t.minute}, {"ss", t.second}};
  std::string text(pattern.empty() ? "yyyy/MM/dd HH:mm:ss" : pattern);
  // Marks are case-sensitive: MM is the month and mm the minute. The first of each is replaced,
  // and a later repeat stays as text.
  for (const auto& [mark, value] : parts) {
    const size_t at = text.find(mark);
    if (at != std::string::npos)
      text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
  }
  return text;
}

// `placeholder` is what stands between the braces: "0" or "0:N0".
std::optional<std::string> Fill(std::string_view placeholder,
                                std::span<const FormatArgument> arguments) {
  const std::string_view number = placeholder.substr(0, placeholder.find(':'));
  size_t index = 0;
  const auto [end, error] = std::from_chars(number.begin(), number.end(), index);
  // All that stands before the colon must be a number, so "{}" and "{0 }" are refused.
  if (error != std::errc() || end != number.end() || index >= arguments.size()) return std::nullopt;
  // Skips the colon. With none, as in "{0}", min keeps the start in range and the pattern is
  // empty.
  return arguments[index].ToText(
      placeholder.substr(std::min(number.size() + 1, placeholder.size())));
}

}  // namespace

std::string FormatArgument::ToText(std::string_view pattern) const {
  if (const auto* number = std::get_if<int64_t>(&value))
    return FormatNumber(ToDecimal(*number), pattern);
  if (const auto* number = std::get_if<float>(&value))
    return FormatReal(*number, kFloatDigits, pattern);
  if (const auto* number = std::get_if<double>(&value))
    return FormatReal(*number, kDoubleDigits, pattern);
  if (const auto* date = std::get_if<DateTime>(&value)) return FormatDate(*date, pattern);
  return std::get<std::string>(value);
}

std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments) {
  std::string result;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '{' && c != '}') {
      result += c;
    } else if (at + 1 < text.size() && text[at + 1] == c) {
      result += text[++at];
    } else {
      const size_t close = text.find('}', at);
      if (c == '}' || close == std::string_view::npos) return std::string(text);
      const std::optional<std::string> filled =
          Fill(text.substr(at + 1, close - at - 1), arguments);
      if (!filled) return std::string(text);
      // The filled text is not scanned again, so braces inside an argument stay as they are.
      result += *filled;
      at = close;
    }
  }
  return result;
}

}  // namespace kv

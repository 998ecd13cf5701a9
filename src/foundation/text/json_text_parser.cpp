/*
 * Turns JSON members into C++ values, with a default where a value does not fit. Parse makes the
 * document, Member and Element step into it and fall back to the shared Null(), and the getters
 * accept any kind, so lookups chain without checks between them. Integer getters meet in
 * TryInteger, which chooses by the JSON kind. The references returned by Member and Element point
 * into the caller's document and hold only while it lives unchanged.
 */
#include "foundation/text/json_text_parser.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "foundation/tables/text_parsing.h"
#include "foundation/tables/wire_json.h"

namespace kv::JsonTextParser {
namespace {

template <class Integer, class Wide>
std::optional<Integer> Narrow(Wide value) {
  // in_range compares by value across signedness, so -1 asked for as uint32_t gives none, not
  // 4294967295.
  if (!std::in_range<Integer>(value)) return std::nullopt;
  return static_cast<Integer>(value);
}

template <class Integer>
std::optional<Integer> Round(double value) {
  using Limits = std::numeric_limits<Integer>;
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double whole = std::nearbyint(value);
  // The first number too large is a power of two, which a double holds exactly; max() may not be.
  const double tooLarge = std::ldexp(1.0, Limits::digits);
  // For int the bound is 2147483648: 2147483647.4 still fits, 2147483647.5 rounds up to the bound
  // and is refused. The negated comparison also refuses NaN.
  if (whole < static_cast<double>(Limits::min()) || !(whole < tooLarge)) return std::nullopt;
  return static_cast<Integer>(whole);
}

template <class Integer>
std::optional<Integer> TryInteger(const Json& member) {
  if (member.is_boolean()) return member.get<bool>() ? 1 : 0;
  // This must come before the next test, because is_number_integer is true for unsigned numbers
  // too, and 18446744073709551615 would be read as -1.
  if (member.is_number_unsigned()) return Narrow<Integer>(member.get<uint64_t>());
  if (member.is_number_integer()) return Narrow<Integer>(member.get<int64_t>());
  if (member.is_number_float()) return Round<Integer>(member.get<double>());
  // Text has to be a whole integer: "2.5" gives none, while the number 2.5 is rounded.
  if (member.is_string()) return TextParsing::ParseNumber<Integer>(ToString(member));
  return std::nullopt;
}

}  // namespace

bool Parse(std::string_view text, Json& root) {
  if (!ParseWireJson(text, root)) return false;
  if (!root.is_object()) root = nullptr;
  return true;
}

const Json& Null() {
  static const Json kNull;
  return kNull;
}

const Json& Member(const Json& object, std::string_view key) {
  // find gives end() on anything but an object, so a null from an earlier lookup can be searched
  // again.
  const auto found = object.find(std::string(key));
  return found != object.end() ? *found : Null();
}

const Json& Element(const Json& array, size_t index) {
  // Count is 0 for other kinds, so the index operator is reached only with an element that exists.
  return index < Count(array) ? array[index] : Null();
}

bool IsNull(const Json& value) { return value.is_null(); }
bool IsObject(const Json& value) { return value.is_object(); }
bool IsArray(const Json& value) { return value.is_array(); }
size_t Count(const Json& array) { return array.is_array() ? array.size() : 0; }

std::optional<int> TryInt(const Json& member) { return TryInteger<int>(member); }
int ToInt(const Json& member) { return TryInt(member).value_or(0); }
uint32_t ToUInt(const Json& member) { return TryInteger<uint32_t>(member).value_or(0); }
uint64_t ToUInt64(const Json& member) { return TryInteger<uint64_t>(member).value_or(0); }
// The number 2 and the text "true" both give false.
bool ToBool(const Json& member) { return ToInt(member) == 1; }

float ToFloat(const Json& member) {
  const double value = ToDouble(member);
  // The range is tested first because converting a double beyond float's range is undefined; 1e300
  // gives 0.
  return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

double ToDouble(const Json& member) {
  if (member.is_number()) return member.get<double>();
  if (member.is_string()) return TextParsing::ParseNumber<double>(ToString(member)).value_or(0);
  return ToInt(member);
}

std::string ToString(const Json& member) {
  if (member.is_string()) return member.get<std::string>();
  if (member.is_boolean()) return ToText(member.get<bool>());
  if (member.is_number_integer()) return member.dump();
  if (member.is_number_float()) return ToText(member.get<double>());
  return {};
}

DateTime ToTime(const Json& member) {
  return DateTime::ParseUtc(ToString(member)).value_or(DateTime::Now());
}

DateTime ToDateTime(const Json& object, std::string_view key) {
  // When either level is absent this is Null(), which becomes 0 seconds.
  const Json& seconds = Member(Member(object, key), "_seconds");
  const int64_t value = TryInteger<int64_t>(seconds).value_or(0);
  // An instant beyond the calendar comes back changed, and reads as missing.
  const DateTime time = DateTime::FromUnixSeconds(value);
  return time.UnixSeconds() == value ? time : DateTime();
}

void ToArray(const Json& member, std::span<int> values) {
  const std::string text = ToString(member);
  // Split would make one empty piece of an empty text and set the first value to 0. As it is,
  // nothing changes, and values past the last piece stay too: "4,x" over 9, 9, 9 gives 4, 0, 9.
  if (text.empty()) return;
  const std::vector<std::string_view> pieces = TextParsing::Split(text, ',');
  for (size_t i = 0; i < std::min(pieces.size(), values.size()); ++i) {
    values[i] = TextParsing::ParseNumber<int>(pieces[i]).value_or(0);
  }
}

std::optional<std::vector<int>> ToIntArray(const Json& member) {
  if (!member.is_array()) return std::nullopt;
  std::vector<int> values;
  // An element that holds no integer becomes 0 rather than being dropped, so positions are kept:
  // [1, null, "3"] gives 1, 0, 3.
  for (const Json& element : member) values.push_back(ToInt(element));
  return values;
}

}  // namespace kv::JsonTextParser

// Reads the server's JSON without trusting it: a member that is missing, null, of the wrong kind or
// out of range gives the getter's default.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/json_fwd.h"

namespace kv::JsonTextParser {

// False when `text` is not JSON or is nested too deeply. Otherwise `root` becomes the document, or
// null when that is no object. Of two members with one name, the first is kept.
bool Parse(std::string_view text, Json& root);

// The null value, which is what every missing member reads as.
const Json& Null();
// The member `key` of an object, and the element `index` of an array.
const Json& Member(const Json& object, std::string_view key);
const Json& Element(const Json& array, size_t index);

bool IsNull(const Json& value);
bool IsObject(const Json& value);
bool IsArray(const Json& value);
// 0 for anything but an array.
size_t Count(const Json& array);

// From a number (halves go to the even neighbour), a text that holds one, or a boolean.
std::optional<int> TryInt(const Json& member);
int ToInt(const Json& member);
uint32_t ToUInt(const Json& member);
uint64_t ToUInt64(const Json& member);
float ToFloat(const Json& member);
double ToDouble(const Json& member);
// Whether ToInt gives 1.
bool ToBool(const Json& member);
// A text as it is, a number in digits, a boolean as "True" or "False".
std::string ToString(const Json& member);

// From a text such as "2027-01-31T09:30:00.000Z"; the default is now.
DateTime ToTime(const Json& member);
// From the member `key`, an object {"_seconds": N}; the default is 1 January 1970.
DateTime ToDateTime(const Json& object, std::string_view key);

// Fills `values` from a comma-separated text, as far as both go.
void ToArray(const Json& member, std::span<int> values);
// None for anything but an array.
std::optional<std::vector<int>> ToIntArray(const Json& member);

inline int ToInt(const Json& object, std::string_view key) { return ToInt(Member(object, key)); }
inline std::string ToString(const Json& object, std::string_view key) {
  return ToString(Member(object, key));
}

}  // namespace kv::JsonTextParser

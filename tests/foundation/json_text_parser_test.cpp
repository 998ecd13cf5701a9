/*
 * Pins down how JSON from outside becomes numbers, texts, times and trees without ever failing
 * loudly. Each conversion accepts several kinds of value and falls back to a default for the rest:
 * zero, an empty text, the present or an empty time. Parse reports unreadable text by its result
 * and gives null for a root that is not an object.
 */
#include "foundation/text/json_text_parser.h"
#include "foundation/data_test.h"

namespace kv {
namespace {

using JsonTextParserTest = DataTest;
using testing::ElementsAre;
using testing::Optional;

TEST_F(JsonTextParserTest, JsonMembersOfAnyKindReadAsNumbersAndTexts) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A text counts only if it is a
  // whole number, with blanks and a plus sign allowed. Whatever leaves the range of int gives 0,
  // even 2147483647.5, which only does so by rounding up.
  const struct {
    const char* json;
    int asInt;
    const char* asText;
  } cases[] = {{"2.5", 2, "2.5"}, {"3.5", 4, "3.5"},     {"-2.5", -2, "-2.5"},
               {"7.0", 7, "7"},   {"true", 1, "True"},   {"\" +42 \"", 42, " +42 "},
               {"null", 0, ""},   {"\"4.2\"", 0, "4.2"}, {"2147483648", 0, "2147483648"},
               {"[1]", 0, ""},    {"{\"a\":1}", 0, ""},  {"2147483647.5", 0, "2147483647.5"}};
  for (const auto& [json, asInt, asText] : cases) {
    EXPECT_EQ(JsonTextParser::ToInt(Json::parse(json)), asInt) << json;
    EXPECT_EQ(JsonTextParser::ToString(Json::parse(json)), asText) << json;
  }
  EXPECT_TRUE(JsonTextParser::ToBool(0.6));
  // True is not simply anything but zero, for 2 is false.
  EXPECT_FALSE(JsonTextParser::ToBool(2));
  EXPECT_EQ(JsonTextParser::ToUInt(-1), 0);
  // This is 2 to the power of 64, one more than the largest value.
  EXPECT_EQ(JsonTextParser::ToUInt64(18446744073709551616.0), 0);
  // Too large for a float, and the result is 0 rather than infinity.
  EXPECT_EQ(JsonTextParser::ToFloat(1e300), 0);
  EXPECT_THAT(JsonTextParser::ToIntArray(Json{1, 2.5, "3"}), Optional(ElementsAre(1, 2, 3)));

  int values[2] = {};
  // Three numbers for two places: the third is dropped, not written past the end.
  JsonTextParser::ToArray("4, 5,6", values);
  EXPECT_THAT(values, ElementsAre(4, 5));
}

TEST_F(JsonTextParserTest, JsonTimesHaveTheirOwnDefaults) {
  const DateTime now = DateTime::FromUtc({.year = 2030});
  WallClock::SetSource([now] { return now; });
  EXPECT_EQ(JsonTextParser::ToTime("2020-03-01T09:30:00.000Z"),
            DateTime::FromUtc({2020, 3, 1, 9, 30}));
  // The blank in place of the T and the missing Z make it another format, so the present is
  // returned.
  EXPECT_EQ(JsonTextParser::ToTime("2020-03-01 09:30:00.000"), now);
  EXPECT_EQ(JsonTextParser::ToTime(nullptr), now);

  // Here the fallback is an empty DateTime, not the present. The huge value fits 64 bits but no
  // DateTime.
  const Json times = Json::parse(R"({"day": {"_seconds": 86400}, "bare": 86400, "hollow": {},
                                     "huge": {"_seconds": 9000000000000000000}})");
  EXPECT_EQ(JsonTextParser::ToDateTime(times, "day").UnixSeconds(), 86400);
  for (const char* key : {"bare", "hollow", "huge", "absent"}) {
    EXPECT_EQ(JsonTextParser::ToDateTime(times, key), DateTime()) << key;
  }
}

TEST_F(JsonTextParserTest, ParsingKeepsTheFirstOfTwoMembersAndRefusesWhatIsNotJson) {
  Json root;
  ASSERT_TRUE(JsonTextParser::Parse(R"( {"a": 1, "b": {"c": [2], "c": {"x": 3}}, "a": 4} )", root));
  // The first member wins at every depth, and a repeated member does not merge into it.
  EXPECT_EQ(root.dump(), R"({"a":1,"b":{"c":[2]}})");
  ASSERT_TRUE(JsonTextParser::Parse("[1]", root));
  // An array at the root parses, but root becomes null and does not keep the earlier tree.
  EXPECT_TRUE(root.is_null());

  // Nested deeply enough to exhaust the stack of a parser that calls itself for each level, so it
  // must be refused early.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text :
       {std::string(" "), std::string("{\"a\":"), std::string("{} x"), deep}) {
    EXPECT_FALSE(JsonTextParser::Parse(text, root)) << text.substr(0, 9);
  }
}

}  // namespace
}  // namespace kv

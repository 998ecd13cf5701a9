/*
 * Fills a ranking entry from a reply and orders entries by trophies, then time. The position is
 * not read from the reply but reset to 0.
 */
#include "foundation/model/rank.h"

#include "foundation/text/json_text_parser.h"

namespace kv::Info {

void Rank::Update(int /*hero*/, const Json& info) {
  if (!JsonTextParser::IsObject(info)) return;
  usn = JsonTextParser::ToString(info, "usn");
  name = JsonTextParser::ToString(info, "name");
  trophy = JsonTextParser::ToInt(info, "trophy");
  grade = JsonTextParser::ToInt(info, "grade");
  time = JsonTextParser::ToDateTime(info, "time");
  rank = 0;
}

// Keeps usn, name and time; only the standing is reset.
void Rank::Clear() {
  rank = 0;
  trophy = 0;
  grade = 1;
}

int Rank::CompareTo(const Rank& other) const {
  if (trophy != other.trophy) return trophy > other.trophy ? -1 : 1;
  return (time > other.time) - (time < other.time);
}

}  // namespace kv::Info

/*
 * Fills a profile from the server's data and derives from it what a screen shows. `trophy` selects
 * the tier, which is split into league and numeral, while `trophyRoad` is a row index from which
 * StretchAfter finds the current stretch for the text and the ratio.
 */
#include "foundation/model/user.h"

#include "engine/core/format.h"
#include "foundation/data/global.h"
#include "foundation/data/tiers.h"
#include "foundation/tables/safe_numbers.h"
#include "foundation/text/json_text_parser.h"

namespace kv::Info {
namespace {

// The trophy counts of a row of the road and of the one after it.
struct Stretch {
  int64_t from;
  int64_t to;
};

std::optional<Stretch> StretchAfter(int row) {
  const std::vector<Data::TrophyRow>& road = Data::Global::Singleton().trophyList;
  // The last row has no successor and is refused. std::ssize is signed, so an empty road gives -1
  // here instead of wrapping round to a huge bound.
  if (row < 0 || row >= std::ssize(road) - 1) return std::nullopt;
  return Stretch{road[row].count, road[row + 1].count};
}

}  // namespace

void User::Update(const Json& info) {
  if (!JsonTextParser::IsObject(info)) return;
  usn = JsonTextParser::ToString(info, "usn");
  nickname = JsonTextParser::ToString(info, "name");
  iconid = JsonTextParser::ToInt(info, "icon");
  heroid = JsonTextParser::ToInt(info, "hero");
  trophy = JsonTextParser::ToInt(info, "trophy");
  trophyRoad = JsonTextParser::ToInt(info, "trophyRoad");
}

IconTexture User::Icon() const {
  // Icon 4 is still a plain picture; icon 5 becomes 5 - 5 + 1, the stone of hero 1.
  return LoadIcon(iconid < kPlainIconCount ? IconPath::User(iconid)
                                           : IconPath::HeroStone(iconid - kPlainIconCount + 1));
}

int User::Tier() const { return Data::LeagueOf(Data::Global::Singleton().GetTier(trophy)); }

std::string User::TierLv() const {
  return std::string(Data::NumeralOf(Data::Global::Singleton().GetTier(trophy)));
}

std::string User::TrophyText() const {
  const std::optional<Stretch> next = StretchAfter(trophyRoad);
  return next ? Format("{0}/{1}", std::min<int64_t>(trophy, next->to), next->to) : "";
}

float User::TrophyRatio() const {
  const std::optional<Stretch> next = StretchAfter(trophyRoad);
  // On a stretch from 100 to 300, 150 trophies give 50 of 200 here and "150/300" in TrophyText.
  // The cap at `to` keeps the bar from running past full.
  return next ? Ratio(std::min<int64_t>(trophy, next->to) - next->from, next->to - next->from) : 0;
}

}  // namespace kv::Info

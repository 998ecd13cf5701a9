/*
 * Keeps the one signed-in player, shared through a pointer that is made on first use and dropped
 * by a global reset. Server replies enter through Set or Update, which overwrite the balances,
 * pass progress, timers and quests. The remaining methods answer from those fields, the
 * battle-pass table and the current time.
 */
#include "foundation/model/my.h"

#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "foundation/data/global.h"
#include "foundation/model/model_host.h"
#include "foundation/tables/safe_numbers.h"
#include "foundation/text/json_text_parser.h"
#include "foundation/text/localization.h"

namespace kv::Info {
namespace {

constexpr double kFreeProductSeconds = 2 * 60 * 60;
constexpr double kAdRewardHours = 2;

std::shared_ptr<My> instance;
const GlobalReset kReset(My::Dispose);

void UpdateCurrency(int& balance, int value, const std::function<void(int)>& callback) {
  // Widened to 64 bits before the negation, because the lowest int has no positive counterpart.
  // From 100 to 250 the callback is told 150.
  const int change = SaturatingAdd(value, -int64_t{balance});
  // Stored before the callback runs, so a listener that reads the balance sees the new one.
  balance = value;
  if (change != 0 && callback) callback(change);
}

DateTime ReadTimer(const Json& info, std::string_view key, std::string_view label) {
  const DateTime time = JsonTextParser::ToDateTime(info, key);
  Log::Info("{} : {}", label, ToText(time, "yyyy/MM/dd HH:mm:ss"));
  return time;
}

struct PassProgress {
  int64_t done;
  int64_t gap;
};

// Measured from whichever track has claimed less.
std::optional<PassProgress> ProgressOf(const My& my) {
  const std::vector<Data::BattlePassRow>& rows = Data::Global::Singleton().battlePassList;
  // With the paid track at row 3 and the free one at row 5, progress is measured from row 3.
  // Without the pass the -1 in battlePass must not take part.
  const int level = my.IsBattlePass() ? std::min(my.battlePass, my.freePass) : my.freePass;
  // The last row has no next row to measure against. The signed size keeps this right for an empty
  // table too, where the limit becomes -1.
  if (level < 0 || level >= std::ssize(rows) - 1) return std::nullopt;
  const int64_t start = rows[level].point;
  const int64_t gap = rows[level + 1].point - start;
  // With rows at 100 and 250 points, 180 points give 80 of 150, and 400 points are capped at 150
  // of 150.
  return PassProgress{.done = std::min(my.point - start, gap), .gap = gap};
}

}  // namespace

const std::shared_ptr<My>& My::Shared() {
  if (!instance) {
    instance = std::make_shared<My>();
    // The inventory holds its owner weakly, so the player does not keep itself alive.
    instance->inven.user = instance;
  }
  return instance;
}

void My::Dispose() { instance.reset(); }

void My::Set(const Json& info) {
  if (!JsonTextParser::IsObject(info)) return;
  Update(JsonTextParser::Member(info, "user"));
  inven.Update(info);
  // Must come last: the inventory update replaces its records, and `hero` would otherwise still
  // point at an old one.
  SetHero(heroid);
}

void My::SetHero(int id) {
  heroid = id;
  hero = inven.GetUnit(id);
}

void My::Update(const Json& info) {
  if (!JsonTextParser::IsObject(info)) return;
  User::Update(info);
  UpdateCurrency(ruby, JsonTextParser::ToInt(info, "ruby"), rubyCallBack);
  UpdateCurrency(coin, JsonTextParser::ToInt(info, "coin"), coinCallBack);
  point = JsonTextParser::ToInt(info, "point");
  battlePass = JsonTextParser::ToInt(info, "battlePass");
  freePass = JsonTextParser::ToInt(info, "freePass");
  promotion = JsonTextParser::ToInt(info, "promotion");
  boostTime = ReadTimer(info, "boost", "boostTime");
  freeTime = ReadTimer(info, "freeTime", "freeTime");
  adTime = ReadTimer(info, "adTime", "adTime");
  UpdateQuest(info);
}

void My::UpdateQuest(const Json& info) {
  for (size_t slot = 0; slot < quest.size(); ++slot) {
    quest[slot].Update(JsonTextParser::Member(info, "quest" + std::to_string(slot + 1)));
  }
}

// Unlike an update, this and AddCoin do not tell the currency callbacks.
void My::AddRuby(int n) { ruby = SaturatingAdd(ruby, n); }

void My::AddCoin(int n) { coin = SaturatingAdd(coin, n); }

bool My::CheckCoin(int value) const {
  if (coin >= value) return true;
  ModelHost::Get().OfferShop(Localization::GetString("msgGlod"));
  return false;
}

std::string My::BattlePointText() const {
  const std::optional<PassProgress> progress = ProgressOf(*this);
  return progress ? Format("{0}/{1}", progress->done, progress->gap) : "";
}

float My::BattlePointRatio() const {
  const std::optional<PassProgress> progress = ProgressOf(*this);
  return progress ? Ratio(progress->done, progress->gap) : 0;
}

TimeSpan My::CheckFreeTime() const {
  // Taken at 10:00, the product has 30 minutes left at 11:30 and reaches zero at 12:00, when
  // IsFreeTime turns true.
  return freeTime.AddSeconds(kFreeProductSeconds) - DateTime::Now();
}

bool My::IsFreeTime() const { return CheckFreeTime() <= TimeSpan(); }

TimeSpan My::CheckBoostTime() const { return boostTime - DateTime::Now(); }

bool My::CheckAdTime() const { return (DateTime::Now() - adTime).TotalHours() >= kAdRewardHours; }

}  // namespace kv::Info

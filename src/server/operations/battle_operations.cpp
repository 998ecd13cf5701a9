// Getting a hero ready, playing a match with it, and the rankings that come of that.
#include <algorithm>

#include "engine/core/json.h"
#include "server/operations/operations.h"
#include "server/quests.h"
#include "server/rules.h"
#include "server/wire.h"

namespace kv::Server::Operations {
namespace {

// What the client says happened in a match.
struct Report {
  // The id that GameStart gave out; GameFinish pays only when it equals that of the account's
  // running match.
  std::string match;
  bool win = false;
  int kill = 0;
  int death = 0;
  int assist = 0;
  int skill = 0;
  int monster = 0;
  int tower = 0;
  int minion = 0;
};

// Gives nothing unless the report is complete. Members that are not kept, such as "level",
// "recall", "damage" and "hero", must be there and readable as well.
std::optional<Report> ReadReport(const Request& request) {
  for (const char* name : {"kill", "death", "assist", "level", "skill", "monster", "tower",
                           "minion", "recall", "damage", "time"}) {
    if (!request.Int(name)) return std::nullopt;
  }
  if (!request.Text("game") || !request.Text("hero") || !request.Bool("win")) return std::nullopt;
  // The tests above have returned already if one of these is missing, so each dereference has a
  // value.
  return Report{.match = *request.Text("game"),
                .win = *request.Bool("win"),
                .kill = *request.Int("kill"),
                .death = *request.Int("death"),
                .assist = *request.Int("assist"),
                .skill = *request.Int("skill"),
                .monster = *request.Int("monster"),
                .tower = *request.Int("tower"),
                .minion = *request.Int("minion")};
}

// A hero never loses more trophies than it has.
int TrophyChange(bool win, int heroTrophies) {
  // The change is held at minus what the hero has: if a loss cost 8 trophies, a hero with 5 would
  // get max(-8, -5) = -5 and end at 0. A hero with none gets a change of 0.
  return std::max((win ? Rules::kWin : Rules::kLoss).trophy, -heroTrophies);
}

// The time moves only with the count. A hero that loses at 0 trophies keeps the time of its last
// real change.
void MoveTrophies(int& trophies, int64_t& lastChange, int change, int64_t now) {
  if (change == 0) return;
  AddTo(trophies, change);
  lastChange = now;
}

// Like the player, a rival's hero takes the change as it is, and the overall count only a gain.
void SettleRival(Call& call, const Match::Rival& rival, bool win) {
  Standing hero = call.store.LoadStanding(rival.hero, rival.player);
  Standing overall = call.store.LoadStanding(kOverallList, rival.player);
  // The limit comes from the hero's own trophies, not from the overall count, and the one result
  // serves both lists.
  const int change = TrophyChange(win, hero.trophy);
  MoveTrophies(hero.trophy, hero.time, change, call.now);
  MoveTrophies(overall.trophy, overall.time, std::max(change, 0), call.now);
  call.store.SaveStanding(rival.hero, hero);
  call.store.SaveStanding(kOverallList, overall);
}

// A rookie's win is counted by the player's trophies before the match.
int PlayerTrophyChange(const Account& account, const Hero& hero, bool win) {
  // A count of exactly kRookieTrophies is still a rookie's. A rookie's loss takes the ordinary
  // path below.
  if (win && account.trophy <= Rules::kRookieTrophies) return Rules::kRookieWinTrophies;
  return TrophyChange(win, hero.trophy);
}

// Works out the whole receipt before it changes any balance, because PlayerTrophyChange has to
// read the trophies from before the match. The receipt holds the amounts with the booster applied.
Receipt Pay(Account& account, Hero& hero, const Report& report, int64_t now) {
  const Rules::Payout& payout = report.win ? Rules::kWin : Rules::kLoss;
  // `boost` is the time at which the booster ends, so one that ends exactly now no longer counts.
  // The factor applies to coins and points, not to trophies.
  const int factor = account.boost > now ? Rules::kBoostFactor : 1;
  const Receipt receipt{.match = report.match,
                        .trophy = PlayerTrophyChange(account, hero, report.win),
                        .coin = payout.coin * factor,
                        .point = payout.point * factor};
  MoveTrophies(hero.trophy, hero.trophyTime, receipt.trophy, now);
  // A change of -5 takes 5 from the hero and leaves the overall count and its time as they were.
  MoveTrophies(account.trophy, account.trophyTime, std::max(receipt.trophy, 0), now);
  AddTo(account.coin, receipt.coin);
  AddTo(account.point, receipt.point);
  return receipt;
}

void Record(Account& account, Hero& hero, const Report& report) {
  AddTo(report.win ? hero.win : hero.lose, 1);
  AddTo(hero.kill, report.kill);
  AddTo(hero.death, report.death);
  AddTo(hero.assist, report.assist);

  // A lost match advances these quests too; only kWin depends on the result.
  Quests::Advance(account, Quests::kPlay);
  Quests::Advance(account, Quests::PlayAs(hero.code));
  if (report.win) Quests::Advance(account, Quests::kWin);
  Quests::Advance(account, Quests::kKill, report.kill);
  Quests::Advance(account, Quests::kAssist, report.assist);
  Quests::Advance(account, Quests::kMinion, report.minion);
  Quests::Advance(account, Quests::kTower, report.tower);
  Quests::Advance(account, Quests::kMonster, report.monster);
  Quests::Advance(account, Quests::kSkill, report.skill);
}

void SettleMatch(Call& call, const Report& report) {
  Account& account = call.account;
  // Takes the match out of the account and leaves an empty one, so that a second report with the
  // same id finds no match to settle. The copy still holds the hero and rivals needed below.
  const Match match = std::exchange(account.match, {});
  Hero& hero = account.HeroOf(match.hero);
  // Kept on the account so that GameFinish can answer a repeated report with the same amounts.
  account.receipt = Pay(account, hero, report, call.now);
  Record(account, hero, report);
  for (int seat = 0; seat < std::ssize(match.rivals); ++seat) {
    // Seats follow the order in which GameStart drew the rivals: the first kTeamMates are on the
    // player's side, the rest against it.
    const bool isTeamMate = seat < Rules::kTeamMates;
    // Team mates share the player's result and opponents get the reverse. After a loss, a team
    // mate gives true == false, a loss, and an opponent false == false, a win.
    SettleRival(call, match.rivals[seat], isTeamMate == report.win);
  }
}

}  // namespace

Outcome HeroSelect(Call& call) {
  const std::optional<int> code = call.request.Int("hero", 1, kHeroCount);
  if (!code) return Malformed("no such hero");
  // Ownership is not asked for here; GameStart tests it before a match.
  call.account.hero = *code;
  return kDone;
}

Outcome HeroUpgrade(Call& call) {
  Account& account = call.account;
  Hero* hero = account.FindHero(call.request.Text("hero").value_or(""));
  if (!hero) return Malformed("no such hero");
  const Data::GradeTable& costs = call.tables.grade;
  // Must come before the costs are read, for the current grade is the index into them: stone[3] is
  // the price of going from grade 3 to 4.
  if (hero->grade >= Rules::kMaxGrade || !costs.HasUpgradeFrom(hero->grade)) {
    return NotAvailable("the hero has the highest grade");
  }
  // Both prices are tested before either is taken, so a refusal leaves stones and coins as they
  // were.
  if (hero->stone < costs.stone[hero->grade] || account.coin < costs.coin[hero->grade]) {
    return CannotPay("too few stones or coins");
  }
  hero->stone -= costs.stone[hero->grade];
  account.coin -= costs.coin[hero->grade];
  // Raised only after both payments, since each of them looks up its cost by the old grade.
  ++hero->grade;
  call.reply["user"] = Wire::UserRecord(account);
  call.reply["hero"] = Wire::HeroRecord(*hero);
  return kDone;
}

Outcome AdHero(Call& call) {
  const std::optional<int> code = call.request.Int("code", 1, kHeroCount);
  if (!code) return Malformed("no such hero");
  Hero& hero = call.account.HeroOf(*code);
  if (hero.owned) return NotAvailable("the hero is owned");
  // Asking again during a trial neither lengthens it nor counts as another advertisement; the
  // reply repeats the end already set.
  if (!hero.IsOnTrial(call.now)) {
    hero.trialEnd = call.now + Rules::kTrialLength;
    Quests::Advance(call.account, Quests::kWatchAd);
  }
  call.reply["hero"] = hero.Id();
  call.reply["time"] = Wire::TimeText(hero.trialEnd);
  Wire::AddQuests(call.reply, call.account);
  return kDone;
}

Outcome BoostCharge(Call& call) {
  Account& account = call.account;
  // Tested before the charge is added, so the time left may pass kBoostFull, but by less than one
  // charge.
  if (account.boost - call.now >= Rules::kBoostFull) return NotAvailable("the booster is full");
  // A running booster is extended from its end, a lapsed one from now. At time 1000, a booster
  // ending at 1300 grows from 1300, and one that ended at 900 starts from 1000.
  account.boost = std::max(call.now, account.boost) + Rules::kBoostCharge;
  Quests::Advance(account, Quests::kWatchAd);
  call.reply["user"] = Wire::UserRecord(account);
  return kDone;
}

Outcome GameStart(Call& call) {
  Account& account = call.account;
  const std::optional<int> code = call.request.Int("hero", 1, kHeroCount);
  if (!code) return Malformed("no such hero");
  const Hero& hero = account.HeroOf(*code);
  if (!hero.owned && !hero.IsOnTrial(call.now)) return NotAvailable("the hero is not usable");

  account.hero = hero.code;
  // Replaces a match that was never finished; a report for that one will no longer be paid. The
  // rivals start empty and are added below.
  account.match = {.id = SecureId(), .hero = hero.code};
  call.reply["game"] = account.match.id;

  std::vector<Standing> rivals = call.store.RivalsNearest(account.trophy, Rules::kMatchPool);
  std::vector<int> otherHeroes;
  for (int other = 1; other <= kHeroCount; ++other) {
    if (other != hero.code) otherHeroes.push_back(other);
  }
  // An empty pool ends the loop early, so a match may have fewer rivals than seats; SettleMatch
  // goes by the number actually drawn.
  for (int seat = 0; seat < Rules::kTeamMates + Rules::kOpponents && !rivals.empty(); ++seat) {
    const Standing rival = call.dice.Draw(rivals);
    const int rivalHero = call.dice.Draw(otherHeroes);
    // The reply lists the rivals in this same order, and SettleMatch tells team mates from
    // opponents by it, so the two lists must be filled together. In the reply, rivals get the
    // grade of the player's hero.
    account.match.rivals.push_back({.player = rival.player, .hero = rivalHero});
    call.reply["heroes"].push_back({{"name", rival.name},
                                    {"icon", rival.icon},
                                    {"trophy", rival.trophy},
                                    {"code", rivalHero},
                                    {"grade", hero.grade}});
  }
  return kDone;
}

// A match is paid even when its hero's trial or its season has ended meanwhile.
Outcome GameFinish(Call& call) {
  Account& account = call.account;
  const std::optional<Report> report = ReadReport(call.request);
  if (!report) return Malformed("not a complete report");
  // With no match running the account's match id is empty, so an empty id in the report would
  // equal it; hence the first test.
  if (!report->match.empty() && report->match == account.match.id) SettleMatch(call, *report);

  // A report repeated for the match paid last gets its stored receipt without a second payment.
  // Any other id that was not settled gets an empty receipt, not an error.
  const Receipt paid = report->match == account.receipt.match ? account.receipt : Receipt();
  call.reply["reward"] = {{"trophy", paid.trophy}, {"coin", paid.coin}, {"point", paid.point}};
  Wire::AddQuests(call.reply, account);
  return kDone;
}

Outcome RankList(Call& call) {
  // The heroes' lists go by hero code, and kOverallList is the lower bound, so one number names
  // either kind.
  const std::optional<int> list = call.request.Int("hero", kOverallList, kHeroCount);
  if (!list) return Malformed("no such list");
  Json ranks = Json::array();
  for (const Standing& standing : call.store.Ranking(*list, call.tables.RankingLength())) {
    ranks.push_back(Wire::RankRecord(standing, call.account));
  }
  call.reply["hero"] = *list;
  // Built from the account itself, so the player's own record is sent whether or not it is among
  // the ranks.
  call.reply["my"] = Wire::RankRecord(StandingOf(call.account, *list), call.account);
  call.reply["ranks"] = std::move(ranks);
  return kDone;
}

}  // namespace kv::Server::Operations

/*
 * Each reward granted changes the account in the call and adds an entry to one list, which Finish
 * moves into the reply. Add and AddBox go through the same single-reward methods, so the checks
 * there cover them too. Finish comes last and once, since it gives the list away and records the
 * account as it then stands.
 */
#include "server/grant.h"

#include "server/rules.h"
#include "server/wire.h"

namespace kv::Server {

void Grant::AddCoins(int amount) {
  if (amount <= 0) return;
  AddTo(call.account.coin, amount);
  rewards.push_back({{"coin", amount}});
}

void Grant::AddRubies(int amount) {
  if (amount <= 0) return;
  AddTo(call.account.ruby, amount);
  rewards.push_back({{"ruby", amount}});
}

void Grant::AddStones(int hero, int amount) {
  if (amount <= 0 || !IsHeroCode(hero)) return;
  AddTo(call.account.HeroOf(hero).stone, amount);
  rewards.push_back({{"stone", amount}, {"hero", hero}});
}

void Grant::AddHero(int code) {
  if (!IsHeroCode(code)) return;
  Hero& hero = call.account.HeroOf(code);
  // Returns before the hero entry is listed, so the client is told of stones alone.
  if (hero.owned) return AddStones(code, Rules::kStonesForOwnedHero);
  hero.owned = true;
  rewards.push_back({{"id", hero.Id()}, {"hero", code}});
}

void Grant::AddBox(int kind) {
  if (kind < 0 || kind >= std::ssize(Rules::kBoxes)) return;
  const Rules::Box& box = Rules::kBoxes[kind];
  AddCoins(box.coins);
  AddStones(PickHero([](const Hero& hero) { return hero.owned && hero.grade < Rules::kMaxGrade; }),
            box.stones);
  // Below gives 0 to 99, so a heroChance of 30 would pass on 0 to 29, 30 times in 100.
  if (call.dice.Below(100) < box.heroChance) {
    AddHero(PickHero([](const Hero& hero) { return !hero.owned; }));
  }
}

void Grant::Add(RewardKind kind, int value, int hero) {
  switch (kind) {
    case RewardKind::Coin: return AddCoins(value);
    case RewardKind::Ruby: return AddRubies(value);
    case RewardKind::Box: return AddBox(value);
    case RewardKind::Stone: return AddStones(hero, value);
    case RewardKind::Hero: return AddHero(hero);
    case RewardKind::None: return;
  }
}

Outcome Grant::Finish() {
  call.reply["user"] = Wire::UserRecord(call.account);
  call.reply["rewards"] = std::move(rewards);
  return kDone;
}

int Grant::PickHero(bool (*isCandidate)(const Hero&)) {
  std::vector<int> codes;
  for (const Hero& hero : call.account.heroes) {
    if (isCandidate(hero)) codes.push_back(hero.code);
  }
  // Draw must not get an empty list; the 0 given instead still meets the IsHeroCode check in
  // AddStones or AddHero.
  return codes.empty() ? 0 : call.dice.Draw(codes);
}

}  // namespace kv::Server

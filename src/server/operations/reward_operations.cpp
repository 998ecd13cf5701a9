// Everything that is bought or claimed: the shop, the trophy road, the pass, quests and posts.
#include <algorithm>
#include <cmath>
#include <ranges>

#include "server/grant.h"
#include "server/operations/operations.h"
#include "server/quests.h"
#include "server/rules.h"
#include "server/season.h"
#include "server/wire.h"

namespace kv::Server::Operations {
namespace {

using Goods = Data::ProductRow::TYPE;
using Payment = Data::ProductRow::PTYPE;

// The position of a row of `table` that the request names.
std::optional<int> RowId(const Call& call, const auto& table) {
  // Ids are positions counted from 0. For an empty table the upper bound is -1, so no id lies in
  // the range.
  return call.request.Int("id", 0, static_cast<int>(table.size()) - 1);
}

// Steps are claimed in order, and spend neither trophies nor points.
bool TakeStep(int& lastClaimed, int step, int progress, int needed) {
  // After step 3 only step 4 can be taken; asking for 3 again or skipping to 5 fails and changes
  // nothing. Progress equal to `needed` is enough.
  if (step != lastClaimed + 1 || progress < needed) return false;
  lastClaimed = step;
  return true;
}

Outcome GrantPassReward(Call& call, int kind, int value) {
  Grant grant(call);
  // The hero is that of the season recorded on the account, not one worked out from the clock.
  grant.Add(static_cast<RewardKind>(kind), value, Season::HeroOf(call.account.season));
  return grant.Finish();
}

Outcome Spend(int& balance, float price) {
  // Prices are floats in the table, balances whole numbers: 2.5 costs 3, and a negative price
  // costs 0, so that buying can never add to a balance.
  const double cost = std::max(0.0, std::round(double{price}));
  // Compared as doubles, before the cast below. A price too large for an int is refused here, and
  // one that passes is no more than the balance and so fits.
  if (balance < cost) return CannotPay("the price is too high");
  balance -= static_cast<int>(cost);
  return kDone;
}

Outcome Charge(Call& call, const Data::ProductRow& product) {
  Account& account = call.account;
  switch (product.ptype) {
    case Payment::Free:
      // `freeTime` is when the last free product was taken. A request exactly one interval later
      // is accepted.
      if (call.now - account.freeTime < Rules::kFreeProductInterval) {
        return NotAvailable("too early");
      }
      account.freeTime = call.now;
      Quests::Advance(account, Quests::kWatchAd);
      return kDone;
    case Payment::Ruby: return Spend(account.ruby, product.payment);
    case Payment::Coin:
      // The client plays an advertisement for these, too.
      Quests::Advance(account, Quests::kWatchAd);
      return Spend(account.coin, product.payment);
    case Payment::Cash: break;
  }
  return Malformed("this server takes no money");
}

Outcome HandOver(Call& call, const Data::ProductRow& product) {
  int count = product.count;
  if (product.HasPromotion(call.account.promotion)) {
    // Adds what is missing to the multiplied count: with a factor of 2, 30 becomes 30 + 30 = 60.
    // The product is formed in 64 bits, so it does not overflow before AddTo gets it.
    AddTo(count, int64_t{count} * (Rules::kPromotionFactor - 1));
    // Records the promotion in the same value that HasPromotion is asked with above, so it must
    // come after that test.
    call.account.promotion |= product.ecode;
  }
  Grant grant(call);
  if (product.type == Goods::Ticket) {
    // Replaces kNoPass, so the pass now counts as held. TakeStep wants the step after the last one
    // claimed, so the first to claim is 1.
    call.account.battlePass = 0;
  } else if (product.type == Goods::Ruby) {
    grant.AddRubies(count);
  } else if (product.type == Goods::Coin) {
    grant.AddCoins(count);
  } else {
    // The remaining types are boxes, numbered by their distance from NBox: NBox itself gives box
    // 0, the type one above it box 1.
    const int box = static_cast<int>(product.type) - static_cast<int>(Goods::NBox);
    for (int i = 0; i < count; ++i) grant.AddBox(box);
  }
  return grant.Finish();
}

// Points into the account's own list, or is null when there is no such post. Adding or removing
// posts can make the pointer invalid.
Post* RequestedPost(Call& call) {
  return call.account.FindPost(call.request.Text("id").value_or(""));
}

}  // namespace

Outcome AdShow(Call& call) {
  if (call.now - call.account.adTime < Rules::kAdInterval) return NotAvailable("too early");
  call.account.adTime = call.now;
  Quests::Advance(call.account, Quests::kWatchAd);
  Grant grant(call);
  grant.AddBox(Rules::kAdBox);
  return grant.Finish();
}

Outcome ShopBuy(Call& call) {
  const auto& products = call.tables.products;
  const std::optional<int> id = call.request.Int("product");
  // A missing id and an unknown one both end as end(), so one test below covers them; it has to
  // come before the product is read.
  const auto product =
      id ? std::ranges::find(products, *id, &Data::ProductRow::id) : products.end();
  if (product == products.end() || product->ptype == Payment::Cash) {
    return Malformed("no such product on sale");
  }
  // Asked before Charge, so that nobody pays for a pass already held, and HandOver does not set
  // its claimed steps back to 0.
  if (product->type == Goods::Ticket && call.account.battlePass != Account::kNoPass) {
    return NotAvailable("the pass is held already");
  }
  const Outcome payment = Charge(call, *product);
  // Goods are handed over only after a payment that went through; a refusal is passed on with its
  // own reason.
  return payment.code == Code::Done ? HandOver(call, *product) : payment;
}

Outcome TrophyRoad(Call& call) {
  const std::optional<int> id = RowId(call, call.tables.trophyRoad);
  if (!id) return Malformed("no such step");
  const Data::TrophyRow& row = call.tables.trophyRoad[*id];
  // Measured by the overall trophies, not by those of a single hero.
  if (!TakeStep(call.account.trophyRoad, *id, call.account.trophy, row.count)) {
    return NotAvailable("not the next step, or not reached");
  }
  Grant grant(call);
  if (row.type == Data::TrophyRow::kCoin) grant.AddCoins(row.coin);
  if (row.type == Data::TrophyRow::kBox) grant.AddBox(row.box);
  if (row.type == Data::TrophyRow::kHero) grant.AddHero(row.hero);
  return grant.Finish();
}

Outcome FreePass(Call& call) {
  const std::optional<int> id = RowId(call, call.tables.battlePass);
  if (!id) return Malformed("no such step");
  const Data::BattlePassRow& row = call.tables.battlePass[*id];
  if (!TakeStep(call.account.freePass, *id, call.account.point, row.point)) {
    return NotAvailable("not the next step, or not reached");
  }
  return GrantPassReward(call, row.freeType, row.freeValue);
}

Outcome BattlePass(Call& call) {
  const std::optional<int> id = RowId(call, call.tables.battlePass);
  if (!id) return Malformed("no such step");
  // `battlePass` holds both whether the pass is held and the last step claimed. Without this test
  // TakeStep would take kNoPass for a step and count on from it.
  if (call.account.battlePass == Account::kNoPass) return NotAvailable("the pass is not held");
  const Data::BattlePassRow& row = call.tables.battlePass[*id];
  if (!TakeStep(call.account.battlePass, *id, call.account.point, row.point)) {
    return NotAvailable("not the next step, or not reached");
  }
  return GrantPassReward(call, row.type, row.value);
}

Outcome QuestReward(Call& call) {
  Account& account = call.account;
  const std::optional<int> index =
      call.request.Int("index", 1, static_cast<int>(account.quests.size()));
  if (!index) return Malformed("no such quest");
  // The protocol counts quests from 1 and the slots start at 0, so index 1 is slot 0.
  const size_t slot = *index - 1;
  if (!account.quests[slot].IsComplete()) return NotAvailable("the quest is not complete");
  AddTo(account.coin, Rules::kQuestCoins);
  AddTo(account.ruby, Rules::kQuestRubies);
  AddTo(account.point, Rules::kQuestPoints);
  // The claimed quest gives way to a new one, which is what keeps its reward from being claimed
  // twice.
  Quests::DealNext(account, slot);
  call.reply["user"] = Wire::UserRecord(account);
  return kDone;
}

Outcome PostList(Call& call) {
  // Set to an array at once, so that a player without posts gets an empty list and the member is
  // still there.
  Json& posts = call.reply["post"] = Json::array();
  for (const Post& post : call.account.posts | std::views::reverse) {
    posts.push_back(Wire::PostRecord(post));
  }
  return kDone;
}

Outcome PostOpen(Call& call) {
  Post* post = RequestedPost(call);
  if (!post) return Malformed("no such post");
  if (post->read) return NotAvailable("the post has been opened");
  // From now on the post cannot be opened again, and PostRemove will accept it.
  post->read = true;
  Grant grant(call);
  if (post->type == RewardKind::Stone) {
    // Undoes PackStones, giving the hero first and then the stones. Were kStonePacking 1000, a
    // count of 3025 would split into 3 and 25.
    grant.AddStones(post->count / Post::kStonePacking, post->count % Post::kStonePacking);
  } else {
    // A post has a single number, so it is passed twice: as the value, and in the place where
    // GrantPassReward gives a hero.
    grant.Add(post->type, post->count, post->count);
  }
  return grant.Finish();
}

Outcome PostRemove(Call& call) {
  const Post* post = RequestedPost(call);
  if (!post) return Malformed("no such post");
  if (!post->read) return NotAvailable("the post is unread");
  std::vector<Post>& posts = call.account.posts;
  // `post` points into this same vector, so its distance from the start is its index. After the
  // erase it must not be used, for the later posts have moved down.
  posts.erase(posts.begin() + (post - posts.data()));
  return kDone;
}

}  // namespace kv::Server::Operations

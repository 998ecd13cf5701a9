#include "server/account.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace kv::Server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Hero, code, owned, trialEnd, grade, stone, trophy,
                                                trophyTime, win, lose, kill, death, assist)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Quest, id, count, goal)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Post, id, code, title, time, read, type, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Match::Rival, player, hero)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Match, id, hero, rivals)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Receipt, match, trophy, coin, point)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, usn, key, name, icon, hero, trophy,
                                                trophyTime, trophyRoad, ruby, coin, point,
                                                battlePass, freePass, promotion, boost, freeTime,
                                                adTime, season, day, quests, heroes, posts,
                                                postsSent, match, receipt)

int Post::PackStones(int hero, int amount) {
  return hero * kStonePacking + std::clamp(amount, 0, kStonePacking - 1);
}

Hero* Account::FindHero(std::string_view id) {
  const auto found = std::ranges::find(heroes, id, &Hero::Id);
  return found != heroes.end() && found->HasId() ? &*found : nullptr;
}

Post* Account::FindPost(std::string_view id) {
  const auto found = std::ranges::find(posts, id, &Post::id);
  return found != posts.end() ? &*found : nullptr;
}

void Account::Deliver(Post post) {
  post.id = "p" + std::to_string(++postsSent);
  posts.push_back(std::move(post));
}

std::string Account::Serialize() const { return nlohmann::json(*this).dump(); }

std::optional<Account> Account::Deserialize(std::string_view record, std::string& why) {
  if (record.empty()) {
    why = "it is empty";
    return std::nullopt;
  }
  try {
    const nlohmann::json json = nlohmann::json::parse(record);
    if (json.is_object()) return json.get<Account>();
    why = "it is JSON, but not an object";
  } catch (const nlohmann::json::parse_error& error) {
    why = error.byte > record.size()
              ? fmt::format("it ends early, after {} bytes", record.size())
              : fmt::format("it is not JSON from byte {} of its {}", error.byte, record.size());
  } catch (const nlohmann::json::exception& error) {
    // What follows the exception's id names a kind, such as "type must be number, but is string".
    const std::string_view text = error.what();
    why = fmt::format("it holds a value of the wrong kind ({})", text.substr(text.find(']') + 2));
  }
  return std::nullopt;
}

}  // namespace kv::Server

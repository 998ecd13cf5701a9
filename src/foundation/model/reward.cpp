/*
 * Turns a granted reward from JSON into a type with its amount or hero, then applies it and
 * supplies its name and pictures. Stones and heroes change the signed-in player's inventory
 * records, while coins and rubies are only logged. Nothing marks a reward as taken, so applying it
 * twice adds its stones twice; the caller has to drop it afterwards.
 */
#include "foundation/model/reward.h"

#include "engine/core/log.h"
#include "foundation/data/unit.h"
#include "foundation/model/my.h"
#include "foundation/tables/safe_numbers.h"
#include "foundation/text/json_text_parser.h"
#include "foundation/text/localization.h"

namespace kv::Info {

void Reward::Update(const Json& info) {
  const auto amount = [&info](std::string_view key) {
    return JsonTextParser::TryInt(JsonTextParser::Member(info, key));
  };
  // Tests whether the amount is there, not its value, so a "coin" of 0 still makes a Coin reward
  // and the later keys are not looked at.
  if (const std::optional<int> coins = amount("coin")) {
    type = Type::Coin;
    count = *coins;
  } else if (const std::optional<int> rubies = amount("ruby")) {
    type = Type::Ruby;
    count = *rubies;
  } else if (const std::optional<int> stones = amount("stone")) {
    type = Type::Stone;
    count = *stones;
    code = JsonTextParser::ToInt(info, "hero");
  } else if (!JsonTextParser::IsNull(JsonTextParser::Member(info, "id"))) {
    // A hero has no amount, so `count` keeps what it held. When no branch matches, the whole
    // reward stays as it was.
    type = Type::Hero;
    id = JsonTextParser::ToString(info, "id");
    code = JsonTextParser::ToInt(info, "hero");
  }
}

void Reward::Take() const {
  if (type == Type::Coin) Log::Info("Reward Coin : +{}", count);
  if (type == Type::Ruby) Log::Info("Reward Ruby : +{}", count);
  if (type != Type::Stone && type != Type::Hero) return;

  // Even a new hero needs a record here already; the inventory makes one for each hero, owned or
  // not, on a full update.
  const std::shared_ptr<Unit> hero = My::Singleton().inven.GetUnit(code);
  if (!hero) {
    Log::Error("A reward names hero {}, which does not exist", code);
  } else if (type == Type::Stone) {
    // The record is shared, so whoever holds this hero sees the new stones at once.
    hero->stone = SaturatingAdd(hero->stone, count);
    Log::Info("Reward Stone[{}] : {}", code, count);
  } else {
    hero->SetNew(id);
    Log::Info("Reward Hero[{}] : {}", code, count);
  }
}

std::string Reward::Name() const {
  switch (type) {
    case Type::Coin: return Localization::GetString("Coin");
    case Type::Ruby: return Localization::GetString("Ruby");
    // Box has a name only; Icon and Slot give null for it.
    case Type::Box: return Localization::GetNumbered("Box", code);
    case Type::Stone: return Localization::GetNumbered("Stone", code);
    case Type::Hero: return Localization::GetNumbered("Hero", code);
    default: return {};
  }
}

IconTexture Reward::Icon() const {
  switch (type) {
    case Type::Coin: return LoadIcon(IconPath::Item("coin"));
    case Type::Ruby: return LoadIcon(IconPath::Item("ruby"));
    case Type::Stone: return LoadIcon(IconPath::HeroStone(code));
    case Type::Hero: return LoadIcon(IconPath::HeroCard(code));
    default: return nullptr;
  }
}

IconTexture Reward::Slot() const {
  if (type == Type::Coin || type == Type::Ruby) return LoadIcon(IconPath::Item("slot_0"));
  if (type != Type::Stone && type != Type::Hero) return nullptr;
  const Data::Unit* hero = Data::Unit::list[code];
  // The frame follows the hero's quality in the unit table: quality 3 loads slot_3. A code outside
  // the table has no frame.
  return hero ? LoadIcon(IconPath::Item("slot_" + std::to_string(hero->quality))) : nullptr;
}

}  // namespace kv::Info

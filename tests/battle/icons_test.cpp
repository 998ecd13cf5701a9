// The icons whose names are made from a number in a table.
#include "foundation/model/icons.h"

#include "battle/support/battle_test.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "foundation/data/shop.h"
#include "foundation/data/unit.h"
#include "foundation/model/user.h"
#include "server/quests.h"

namespace kv {
namespace {

using Icons = BattleTest;

// The path is printed on failure, as the loops below would not otherwise tell which icon is
// missing.
void ExpectIcon(const std::string& path) { EXPECT_TRUE(Resources::Load<Texture>(path)) << path; }

// Walks the tables rather than a fixed list, so a new row without its picture fails here. A hero
// with code 5 needs skill icons 51, 52 and 53.
TEST_F(Icons, EverySkillQualityProductQuestAndProfileHasOne) {
  for (const Data::Unit& row : Data::Unit::list.GetUnitList()) {
    if (row.type != Info::UnitType::Hero) continue;
    for (const int slot : {1, 2, 3}) ExpectIcon(IconPath::Skill(row.code * 10 + slot));
    ExpectIcon(IconPath::Item("slot_" + std::to_string(row.quality)));
  }
  Data::Shop::Load();
  // With no products the loop below would pass without checking anything.
  ASSERT_GT(Data::Shop::Count(), 0);
  for (int id = 1; id <= Data::Shop::Count(); ++id) ExpectIcon(IconPath::Product(id));
  for (int id = Server::Quests::kPlay; id <= Server::Quests::kWatchAd; ++id) {
    ExpectIcon(IconPath::Quest(id));
  }
  // Profile icons count from 0, products from 1.
  for (int id = 0; id < Info::User::kPlainIconCount; ++id) ExpectIcon(IconPath::User(id));
}

}  // namespace
}  // namespace kv

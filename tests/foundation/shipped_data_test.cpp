// Holds the files of assets/data/ to what the game and the server assume of them.
#include <regex>

#include "foundation/data/global.h"
#include "foundation/data/shop.h"
#include "foundation/data/skill_list.h"
#include "foundation/data/unit.h"
#include "foundation/data_test.h"
#include "foundation/tables/text_parsing.h"
#include "foundation/text/localization.h"

namespace kv::Data {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Loads the shipped tables before each test. The check for logged errors sits in the destructor,
// which runs before the base class resets the runtime, so errors from loading fail the test as
// well.
class ShippedDataTest : public DataTest {
 protected:
  ShippedDataTest() {
    Unit::Load();
    Shop::Load();
  }
  ~ShippedDataTest() override { EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError(); }

  // A damaged file fails the test here. A missing one gives no damage text, only an empty result,
  // so callers must check something that an empty text does not meet.
  static std::string Read(std::string_view name) {
    std::string damage;
    std::optional<std::string> text = DataFile::Read(name, damage);
    EXPECT_EQ(damage, "");
    return text.value_or("");
  }
  static Localization::Table Texts(std::string_view language) {
    return Localization::Parse(Read(language));
  }
};

// Both ends are allowed.
auto Between(auto min, auto max) { return AllOf(Ge(min), Le(max)); }

// Gathers what the first group of the pattern caught. As a set, it ignores order and repeats, so a
// translation may move its placeholders about.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// The keys that code names outright, or puts together from a prefix and a number.
std::vector<std::string> KeysOfTheCode() {
  // This list is kept by hand and must grow with the code. The pieces of the literal are joined as
  // they stand, so each needs its blank at the end, or two keys would run together.
  std::vector<std::string> keys;
  for (std::string_view key : TextParsing::Split(
           "update1 update2 update4 update5 update9 update10 update11 msg24 msg25 Login_Guest "
           "Login_GG Login_GC Login_FB msgNetwork msgNetworkRetry msgError server99 MsgExitQ "
           "msgDiskFull msgDiskFullRetry msgRecordUnreadable msgSettingsDamaged msgSignInDamaged "
           "msgSignInUnreadable msgSettingsUnsaved "
           "msgUntrusted msgUntrustedSystem "
           "MsgGiveUpQ msgSeason Boost1 Lobby8 HeroWins HeroTimeover HeroTicket HeroIcon Upgrade2 "
           "msgStone msgGlod msgFilter OptionGG OptionGC OptionGT OptionLanguage msgAccount "
           "msgLogout msgLogout2 ShopFree Shop1 Shop5 Shop11 Shop25 Shop309 Shop346 ADTitle "
           "ADContext Post3 Post5 Post7 rankTitle rankContext rankWelcomeTitle rankWelcomeContext "
           "Coin Ruby Stone msgBattlePass msgBattlePoint msgPrevious msgTrophy QuestComplete "
           "Quest11",
           ' ')) {
    keys.emplace_back(key);
  }
  // Both numbers are included: Box from 0 to 2 gives Box0, Box1 and Box2.
  const auto add = [&keys](const char* prefix, int first, int last) {
    for (int number = first; number <= last; ++number)
      keys.push_back(prefix + std::to_string(number));
  };
  add("code", 600, 604);
  add("Box", 0, 2);
  add("Quest", 1, 9);
  add("UnitType", 0, 6);
  add("status", 0, 38);
  // The shop and the units must be loaded by now, or these loops would add no keys and the test
  // would check less without failing.
  add("Product", 1, Shop::Count());
  for (const Unit& unit : Unit::list.GetUnitList()) add("Unit", unit.code, unit.code);
  for (const char* prefix : {"Unitinfo", "UnitWith", "Hero", "Stone"}) add(prefix, 1, kHeroCount);
  // Hero 5, for example, has Skill51 to Skill53 and the matching descriptions.
  for (int hero = 1; hero <= kHeroCount; ++hero) {
    for (const char* prefix : {"Skill", "SkillDesc"}) add(prefix, hero * 10 + 1, hero * 10 + 3);
  }
  return keys;
}

TEST_F(ShippedDataTest, EveryLanguageHasTheSameKeysAndPlaceholders) {
  const std::regex placeholder(R"((\{[^}]*\}))");
  const Localization::Table english = Texts("English");
  for (const char* language : {"Korean", "Chinese", "ChineseTW", "Japanease"}) {
    // A copy that the loop empties key by key, so what is left at the end is unknown to English.
    Localization::Table texts = Texts(language);
    for (const auto& [key, text] : english) {
      const auto translation = texts.extract(key);
      EXPECT_TRUE(translation && !translation.mapped().empty()) << language << " lacks " << key;
      // A missing key has already failed above, and its empty handle has no text to read.
      if (!translation) continue;
      EXPECT_EQ(Matches(translation.mapped(), placeholder), Matches(text, placeholder))
          << language << " " << key;
    }
    EXPECT_THAT(texts, testing::IsEmpty()) << "only " << language << " has these";
  }
}

TEST_F(ShippedDataTest, EveryKeyThatCodeOrALayoutUsesHasAText) {
  const Localization::Table english = Texts("English");
  for (const std::string& key : KeysOfTheCode()) EXPECT_TRUE(english.contains(key)) << key;

  // Names that contain a dollar sign do not match and are left out of the check.
  const std::regex keyName(R"~("keyName"\s*:\s*"([^"$]+)")~");
  // The path is relative, so the test has to run from the folder that holds assets.
  for (const auto& entry : std::filesystem::recursive_directory_iterator("assets/resources")) {
    if (entry.path().extension() != ".json") continue;
    for (const std::string& key : Matches(ReadFile(entry).value(), keyName)) {
      EXPECT_TRUE(english.contains(key)) << key << " in " << entry.path();
    }
  }
}

TEST_F(ShippedDataTest, TheTermsHaveTwoPagesEach) {
  for (const char* name : {"agreement", "privacy", "agreement_ko", "privacy_ko"}) {
    const std::string text = Read(name);
    // The marker is 4 characters long, so a difference of 4 means exactly one marker, which parts
    // the text into two pages. With another line end after the tag it would not be found.
    EXPECT_EQ(text.size() - TextParsing::ReplaceAll(text, "<p>\n", "").size(), 4) << name;
  }
}

TEST_F(ShippedDataTest, EveryUnitCanFightAndFitsTheLobbysBars) {
  const SkillList* skills = SkillList::Singleton();
  // Stops here on failure, since the loop reads through the pointer.
  ASSERT_NE(skills, nullptr);
  std::set<std::string> names;
  for (const Unit& unit : Unit::list.GetUnitList()) {
    SCOPED_TRACE(unit.name);
    // Insert reports false for a name that is already there.
    EXPECT_TRUE(names.insert(unit.name).second);
    EXPECT_EQ(unit.skillSet, unit.code);
    EXPECT_NE(skills->GetSkill(unit.skillSet), nullptr);
    EXPECT_GT(unit.hp, 0);
    EXPECT_GE(unit.speed[0], 0.2f);
    EXPECT_THAT(unit.speed[1], Between(0.1f, 10.0f));
    EXPECT_THAT(unit.quality, Between(0, 2));
  }
  for (int code = 1; code <= kHeroCount; ++code) {
    // No upgrade leads beyond grade 5, so the limits are tried there.
    const Info::Status best = Unit::GetStatus(code, 5);
    EXPECT_THAT(best.Hp(), Between(1, 1000)) << code;
    EXPECT_LE(best.Damage(), 70) << code;
    EXPECT_LE(best.MagicalDamage(), 300) << code;
  }
  // Units 1000 to 1004 have their counterparts at 2000 to 2004, and equal values keep either side
  // from having an advantage.
  for (int blue = 1000; blue <= 1004; ++blue) {
    EXPECT_EQ(Unit::GetStatus(blue, 1).constant, Unit::GetStatus(blue + 1000, 1).constant) << blue;
  }
  EXPECT_EQ(Unit::grade.max, 4);
}

TEST_F(ShippedDataTest, EveryStepOfTheRoadAndThePassRisesAndRewards) {
  const Global& global = Global::Singleton();
  // Row 0 is the start, with nothing before it to compare and no reward to check.
  for (int i = 1; i < std::ssize(global.trophyList); ++i) {
    const TrophyRow& row = global.trophyList[i];
    EXPECT_EQ(row.index, i);
    // Strictly more, because two equal counts would leave a step of no length to measure progress
    // over.
    EXPECT_GT(row.count, global.trophyList[i - 1].count);
    EXPECT_LE(row.tier, 25);
    EXPECT_TRUE((row.type == row.kCoin && row.coin > 0) ||
                (row.type == row.kBox && row.box >= 0 && row.box <= 2) ||
                (row.type == row.kHero && row.hero >= 1 && row.hero <= kHeroCount))
        << i;
  }
  // For a box the value is its number, so 0 is valid. For the other kinds it is an amount, which
  // must be above 0.
  const auto rewards = [](int type, int value) {
    if (RewardKind{type} == RewardKind::Box) return value >= 0 && value <= 2;
    return type >= 1 && type <= 5 && value > 0;
  };
  for (int i = 1; i < std::ssize(global.battlePassList); ++i) {
    const BattlePassRow& row = global.battlePassList[i];
    EXPECT_EQ(row.index, i);
    EXPECT_GT(row.point, global.battlePassList[i - 1].point);
    // A row rewards twice, once for the paid pass and once for the free one, and both must be
    // valid.
    EXPECT_TRUE(rewards(row.type, row.value) && rewards(row.freeType, row.freeValue)) << i;
  }
  EXPECT_EQ(global.rankRewardList.size(), 101);
  for (const RankRewardRow& row : global.rankRewardList) EXPECT_LT(row.stone, 1000);
}

TEST_F(ShippedDataTest, TheShopHasOneFreeProductOnePassAndOtherwiseRubyPrices) {
  // A kind of price that no product has reads as 0 here.
  std::map<Product::PTYPE, int> prices;
  int passes = 0;
  for (int id = 1; id <= Shop::Count(); ++id) {
    const Product* product = Shop::GetProduct(id);
    ASSERT_NE(product, nullptr) << id;
    ++prices[product->ptype];
    // The comparison adds 1 for a pass and 0 for anything else.
    passes += product->type == Product::TYPE::Ticket;
  }
  EXPECT_EQ(prices[Product::PTYPE::Free], 1);
  // Together with the one free product this accounts for the whole shop, so no third kind of price
  // can slip in.
  EXPECT_EQ(prices[Product::PTYPE::Ruby], Shop::Count() - 1);
  EXPECT_EQ(passes, 1);
}

}  // namespace
}  // namespace kv::Data

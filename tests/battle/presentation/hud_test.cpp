/*
 * Checks the battle HUD, its sound mix and the announcer inside a real match. SetUp starts a fresh
 * match for each test, which then sets world state directly, usually steps some frames, and reads
 * back sprites, positions or audio levels. Damage numbers come from one pool shared by all units,
 * so the order of GetDamageIcon calls decides which entry holds which number. Tests that measure
 * positions or visibility stop all AI first.
 */
#include "app/game_manager.h"
#include "battle/presentation/hud/info_ui.h"
#include "battle/presentation/hud/ui_damage.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/presentation/hud/ui_timer.h"
#include "battle/presentation/hud/vex_ui_label_play_message.h"
#include "battle/support/battle_test.h"
#include "battle/world/bush_zone.h"
#include "battle/world/component_fog.h"
#include "battle/world/vex_component_achievement.h"
#include "combat/combat.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/driver.h"
#include "support/sounds.h"

namespace kv {
namespace {

using Affect::DamageType;

class HudTest : public BattleTest {
 protected:
  void SetUp() override {
    StartMatch();
    Step(5);
  }

  static UIEventGamePlay& Hud() { return UIEventGamePlay::Singleton(); }
  static UnitEntity& Enemy() { return *Side(Team::Red).heroList[0]; }
  static GameObject& FieldOf(const UnitEntity& unit) {
    return unit.infoUI->GetUIObject()->Object();
  }

  // Just inside the southern edge of one.
  static Vec3 PointInBush() {
    // The scan goes row by row from the south, so the first hit lies on the southern edge. A hit
    // at x = -10, z = -20 returns x = -9, z = -19.5. With no hit the result is kZero.
    for (float z = -37; z < 37; z += 0.5f) {
      for (float x = -37; x < 37; x += 0.5f) {
        if (World().GetBush(0)->IsInBushArea({x, 0, z})) return {x + 1, 0, z + 0.5f};
      }
    }
    return kZero;
  }

  // The names of the digit sprites that the object shows.
  static std::string Digits(const Component& holder) {
    std::string names;
    // A hidden holder gives an empty string. Disabled images are skipped, and each name is
    // followed by a space.
    if (!holder.Object().IsActiveSelf()) return names;
    for (const Image* image : holder.Object().GetComponentsInChildren<Image>()) {
      if (image->IsEnabled()) names += image->GetSprite()->Name() + " ";
    }
    return names;
  }
  static std::string Entry(size_t index) { return Digits(*Hud().DamagePool()->damageList[index]); }
};

TEST_F(HudTest, NumbersShowTheirSignificantDigitsInTheirKindsStyle) {
  // A negative amount uses the Heal sprites whatever its type and critical flag. Leading zeros are
  // dropped, and zero shows nothing. The smallest int has no positive counterpart in int, so it
  // tests the negation as well as the cap at seven nines.
  const struct {
    int damage;
    DamageType type;
    bool critical;
    const char* shown;
  } cases[] = {
      {-250, DamageType::Physical, true, "Heal2 Heal5 Heal0 "},
      {7, DamageType::Magical, false, "Magical7 "},
      {40, DamageType::Magical, true, "Burst Critical4 Critical0 "},
      {0, DamageType::Physical, true, ""},
      {std::numeric_limits<int>::min(), DamageType::Physical, false,
       "Heal9 Heal9 Heal9 Heal9 Heal9 Heal9 Heal9 "},
  };
  size_t index = 0;
  for (const auto& each : cases) {
    Hud().GetDamageIcon(each.damage, each.type, Player(), each.critical);
    EXPECT_EQ(Entry(index++), each.shown) << each.damage;
  }
  // The index is 5 here, so the loop takes the other kSize - 5 entries. The next call wraps round
  // to entry 0, which must lose the digits of -250.
  while (index++ < UIDamagePool::kSize)
    Hud().GetDamageIcon(1, DamageType::Physical, Player(), false);
  Hud().GetDamageIcon(8, DamageType::Physical, Player(), false);
  EXPECT_EQ(Entry(0), "Physical8 ") << "An entry that is taken over starts afresh.";
  Play(0.6f);
  EXPECT_EQ(Entry(0), "");
}

// Its pop starts at three and a half times its size, and must grow away from the unit.
TEST_F(HudTest, ANumberNeverCoversTheUnitThatWasHit) {
  StopAllAI();
  const RectTransform& field = *Player().infoUI->GetUIObject();
  const float headTop = field.LocalToScreen({0, 0}).value().y;
  for (const bool critical : {false, true}) {
    Hud().GetDamageIcon(8888, DamageType::Physical, Player(), critical);
    // The flag doubles as index: the plain number takes entry 0, the critical one entry 1.
    const Component& entry = *Hud().DamagePool()->damageList[critical];
    float lowest = kInfinity;
    for (int frame = 0; frame < 20 && entry.Object().IsActiveSelf(); ++frame) {
      Step();
      for (const Image* digit : entry.Object().GetComponentsInChildren<Image>()) {
        if (!digit->IsEnabled()) continue;
        const RectTransform& rect = RectTransform::Of(digit->Object());
        lowest = std::min(lowest, rect.LocalToScreen(rect.LocalRect().Min()).value().y);
      }
    }
    // With no digit seen, lowest would stay infinite and pass the next check without proving
    // anything.
    ASSERT_LT(lowest, kInfinity) << (critical ? "critical" : "plain") << ": no digit was shown";
    EXPECT_GT(lowest, headTop) << (critical ? "critical" : "plain");
  }
}

TEST_F(HudTest, AnEnemyInFogOrInABushShowsNowhere) {
  StopAllAI();
  const auto showsSomewhere = [&] {
    // The wait lets visibility settle and the number of an earlier call vanish.
    Play(1.5f);
    Hud().GetDamageIcon(5, DamageType::Physical, Enemy(), false);
    // Life field, map icon and damage number must agree, so a sum of 1 or 2 is a failure.
    const int signs = FieldOf(Enemy()).IsActiveSelf() +
                      Enemy().miniMapIcon->Object().IsActiveSelf() +
                      (Hud().DamagePool()->Object().GetComponentInChildren<UIDamage>() != nullptr);
    EXPECT_TRUE(signs == 0 || signs == 3);
    return signs > 0;
  };
  EXPECT_FALSE(showsSomewhere());
  Enemy().SetPosition(Player().Position() + kForward * 5.0f);
  EXPECT_TRUE(showsSomewhere());
  EXPECT_NEAR(Enemy().miniMapIcon->AnchoredPosition().y, Enemy().Position().z * 5.8f, 0.1f);

  const Vec3 bush = PointInBush();
  // PointInBush lies 0.5 inside the edge row, so 1.5 back puts the player 1 short of that row,
  // outside the bush.
  Player().SetPosition(bush - kForward * 1.5f);
  Enemy().SetPosition(bush);
  EXPECT_FALSE(showsSomewhere());
  EXPECT_TRUE(Enemy().Fog()->IsVisible(Team::Blue)) << "It is the bush that hides it.";
}

TEST_F(HudTest, AFieldFollowsItsUnitAndRecoversFromZeroLife) {
  StopAllAI();
  const Image& life = *FieldOf(Player()).FindComponent<Image>("Life/Blue");
  Player().combat->SetCurrentLifePoint(0);
  Step();
  EXPECT_LT(life.FillAmount(), 0.1f);
  Player().combat->SetCurrentLifePoint(Player().combat->CurrentLifePointMax());
  Step();
  EXPECT_EQ(life.FillAmount(), 1);

  const Vec2 place = Player().infoUI->GetUIObject()->AnchoredPosition();
  EXPECT_NEAR(place.x, 0, 1);
  EXPECT_TRUE(place.y > 50 && place.y < 250) << place.y;
  EXPECT_EQ(Hud().ToLayer(Player().Position() - kForward * 60.0f), std::nullopt);
}

TEST_F(HudTest, TheClockAndTheNoticeKeepTime) {
  // Parts of a second are cut, not rounded, and minutes run on past 59. Calling Update directly
  // lets no frame pass between setting the time and reading it.
  for (const auto& [seconds, text] : {std::pair(59.9f, "00 : 59"), {3600, "60 : 00"}}) {
    World().gameTime = seconds;
    Hud().Update();
    EXPECT_EQ(Driver::TextOf("Info/Time"), text);
  }
  World().gameTime = 0;
  Hud().ShowNoTarget();
  Play(0.75f);
  EXPECT_NEAR(Driver::Find<Text>("NoTarget")->Alpha(), 0.5f, 0.1f);
  Play(0.3f);
  EXPECT_FALSE(Driver::IsShown("NoTarget"));
}

TEST_F(HudTest, ATeamFightIsHeardAndDoesNotClip) {
  const auto mixer = AudioMixer::Open(AudioMixer::Output::Loopback);
  // Renders one frame of sound per game frame, which keeps both clocks together, and returns the
  // loudest level.
  const auto peakOver = [&](float seconds) {
    float peak = 0;
    for (; seconds > 0; seconds -= kFrame) {
      Step();
      peak = std::max(peak, Peak(mixer->Render(kFrame)));
    }
    return peak;
  };
  GameManager& settings = GameManager::Singleton();
  // Going off and then on makes the second call a real change, whatever the setting was.
  settings.SetSoundBGM(false);
  settings.SetSoundBGM(true);
  settings.SetSoundFX(false);
  EXPECT_GT(peakOver(2), 0.02f) << "The music.";

  settings.SetSoundFX(true);
  for (size_t i = 0; i < 5; ++i) {
    Side(Team::Blue).heroList[i]->SetPosition({-2, 0, i});
    Side(Team::Red).heroList[i]->SetPosition({2, 0, i});
  }
  Driver::Find("Heroes/Ally0")->SendMessage("OnClick");
  EXPECT_LT(peakOver(3), 1);
  settings.SetSoundBGM(false);
  // This result is dropped so that the tail of the music cannot pass for hits.
  peakOver(0.1f);
  EXPECT_GT(peakOver(2), 0.02f) << "The hits.";
  settings.SetSoundFX(false);
  // Effects that are already sounding get 3 s to end before silence is measured.
  peakOver(3);
  EXPECT_LT(peakOver(1), 0.001f);
}

TEST_F(HudTest, TheAnnouncerNamesAKillByItsStreak) {
  using Announcer = VexUILabel_PlayMessage;
  const UnitEntity* const units[] = {&Player(), &Enemy()};
  // Each row holds the player's streak, Blue's kill count and the expected voice. With a streak of
  // 1, the kill count tells a first kill from an ordinary one.
  const std::tuple<int, int, std::string> cases[] = {
      {1, 1, "VC_FirstKill"}, {1, 2, "VC_ChampionKill"}, {3, 3, "VC_KorvaneKill"}, {4, 4, ""}};
  for (const auto& [streak, teamKills, voice] : cases) {
    Player().Achievement()->comboKill = streak;
    Side(Team::Blue).killCount = teamKills;
    EXPECT_EQ(Announcer::MakeChampionKillMessage(units).soundName, voice);
  }
  EXPECT_EQ(Announcer::MakeThwartedMessage(units).messageTextName.substr(0, 12), "play_txt_10-");
  EXPECT_EQ(Announcer::MakeTowerDestroyedMessage({}).soundName, "");

  // No frame is stepped after this, so the messages stay queued in call order.
  Announcer& view = *GameObject::Create("Announcer")->AddComponent<Announcer>();
  view.PlayMessage(Announcer::Type::SpawnSuperMinion);
  view.PlayMessage(Announcer::Type::Custom);
  // subspan(1) drops the player and passes the Red enemy alone, hence the Foe voice and red frame.
  view.PlayMessage(Announcer::Type::TowerDestroyed, std::span(units).subspan(1));
  ASSERT_EQ(view.reservedPlayMessage.size(), 3);
  EXPECT_EQ(view.reservedPlayMessage[0].displayTime, 3);
  const Announcer::PlayMessageQueue& custom = view.reservedPlayMessage[1];
  EXPECT_TRUE(custom.messageTextName.empty() && custom.soundName.empty());
  EXPECT_EQ(custom.displayTime, 1.5f);
  EXPECT_EQ(view.reservedPlayMessage[2].soundName, "VC_TowerDestructionFoe");
  EXPECT_EQ(view.reservedPlayMessage[2].rightFrameName, "tower_red");
}

TEST_F(HudTest, TheSpriteClockClampsAndDropsItsMinutes) {
  // Lists the digits 0 to 9 in order, then the circle, so a digit's value is its index.
  const auto digits = [](std::string_view set) {
    std::string list;
    for (int digit = 0; digit < 10; ++digit)
      list += fmt::format(R"("UI/Battle/Digits/{}{}", )", set, digit);
    return "[" + list + R"("UI/Circle"])";
  };
  AddResource("Clock.json", R"({ "children": [{ "each": 6, "name": "D${i}", "style": "Picture" }],
    "components": { "UITimer": { "img": ["D0", "D1", "D2", "D3", "D4", "D5"], "fTime": 1e9,
      "sourceNormal": )" + digits("Heal") +
                                R"(, "sourceAlert": )" + digits("Magical") + "}}}");
  UITimer& clock = *Instantiate("Clock")->GetComponent<UITimer>();
  Step(2);
  // 1e9 s is more than six digits can hold, so the clock stays at 99 minutes, 59 seconds and 00
  // hundredths.
  EXPECT_EQ(Digits(clock), "Heal9 Heal9 Heal5 Heal9 Heal0 Heal0 ");
  clock.TimeUpdate(7.25f);
  Step();
  // The minute digits are hidden, leaving 07 seconds and 25 hundredths in the alert set.
  EXPECT_EQ(Digits(clock), "Magical0 Magical7 Magical2 Magical5 ");
}

}  // namespace
}  // namespace kv

// Where the player spends the time between matches: the profile, the selected hero, the progress
// bars, and the ways into every other screen and into a match.
#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "lobby/stack/screen_type.h"

namespace kv {

namespace Info {
class Unit;
}

class Button;
class COTopUI;
class FadeAnimation;
class Image;
class LobbyThreeDUnit;
class Localize;
class QuestBanner;
class RawImage;
class RectTransform;
class Text;

class Lobby final : public Component {
 public:
  GameObject* lobbyUI = nullptr;  // The panel that a full screen hides.
  COTopUI* topUI = nullptr;

  // Null unless the lobby is up.
  static Lobby* Singleton();

  // The lobby is waiting for the server or an advertisement, or is on its way into a battle.
  static bool IsLocked();
  // How a button's handler opens: false while locked, and otherwise true with the click sound.
  static bool AcceptTap();
  static void OpenOnTap(ScreenType screen);
  // Forgets the screens and loads a battle.
  static void LeaveFor(const std::string& scene);

  // The selection, which falls back to the first usable hero. Null when there is none.
  static std::shared_ptr<Info::Unit> CurrentHero();

  // Shows the model's present state.
  void OnReturnLobby();
  void UpdateBattlePass();

  void OnClickStart();
  void OnClickBooster();
  void OnClickHeroLeft() { StepHero(-1); }
  void OnClickHeroRight() { StepHero(1); }
  void OnClickHeroes() { OpenOnTap(ScreenType::HeroList); }
  void OnClickShop() { OpenOnTap(ScreenType::Shop); }
  void OnClickKorvanePass() { OpenOnTap(ScreenType::KorvanePass); }
  void OnClickUser() { OpenOnTap(ScreenType::UserInfo); }
  void OnClickTrophy() { OpenOnTap(ScreenType::TrophyRoad); }
  void OnClickSocial();
  void OnClickQuit();
  // There are no events, no spin and no other modes, so these lead nowhere.
  void OnClickEvent() { AcceptTap(); }
  void OnClickSpin() {}
  void OnClickMode() {}
  void OnClickModeLeft() {}
  void OnClickModeRight() {}

  static void GoToGameScene();
  static Vec3 GetPointOnBezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static bool ApplyMatchResult();
  static void ReopenQueuedScreens();
  static void AnnounceSeasonEnd();

  void UpdateProfile();
  void UpdateTrophy();
  void UpdateHero();
  void UpdateBooster();
  void UpdateTrialTimer();

  void StepHero(int places);
  void OnBoosterAdClosed(bool isEarned);
  void OnGameStart(int code);

  LobbyThreeDUnit* unitHolder = nullptr;
  QuestBanner* questBanner = nullptr;

  RawImage* userIcon = nullptr;
  Text* nicknameText = nullptr;
  GameObject* tierImage = nullptr;  // One child for each league.
  Text* tierLv = nullptr;
  GameObject* buffRookie = nullptr;

  Text* trophyText = nullptr;
  RectTransform* trophyBar = nullptr;
  GameObject* trophyHand = nullptr;
  Text* battlePassText = nullptr;
  RectTransform* battlePassBar = nullptr;
  GameObject* battlePassHand = nullptr;
  Localize* battleSeason = nullptr;

  Button* boostButton = nullptr;
  Text* boostTime = nullptr;
  Image* boostBar = nullptr;
  GameObject* boostFire = nullptr;
  FadeAnimation* boostAni = nullptr;

  Text* heroName = nullptr;
  GameObject* heroStars = nullptr;
  Text* heroTrophy = nullptr;
  Text* heroWins = nullptr;
  Text* heroKDA = nullptr;
  Text* heroTimer = nullptr;  // Its parent shows for a hero on trial.
  GameObject* heroNew = nullptr;

  GameObject* shopFree = nullptr;
  GameObject* socialButton = nullptr;
  std::array<GameObject*, 2> starts{};  // For Korean, and for the other languages.

  bool buttonLock = false;
};

}  // namespace kv

/*
 * Runs the home screen: it shows the player's profile, progress, booster and selected hero, and
 * leads from there into a match. On the first frame it books the result of the last match before
 * drawing, then reopens queued screens; after that each frame looks for a late result and
 * refreshes the timers. Info::My and Info::Game hold the state, and the Update methods only copy
 * it into widgets. `buttonLock` guards the steps that wait for an advertisement or the server, so
 * each path that sets it must release it or end in a change of scene.
 */
#include "lobby/home/lobby.h"

#include <algorithm>
#include <utility>

#include "app/game_manager.h"
#include "app/rewarded_ad_manager.h"
#include "app/web_server.h"
#include "battle/presentation/input_manager.h"
#include "battle/presentation/shadows/shadow_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/presentation/widgets/localize.h"
#include "battle/presentation/widgets/tweens.h"
#include "battle/presentation/widgets/ui_user_bar.h"
#include "engine/core/fields.h"
#include "engine/core/global_reset.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "foundation/tables/safe_numbers.h"
#include "foundation/tables/table_rows.h"
#include "foundation/text/localization.h"
#include "lobby/home/lobby_three_d_unit.h"
#include "lobby/home/quest_banner.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/stack/ui_blocker.h"
#include "lobby/stack/ui_manager.h"
#include "lobby/widgets/co_scene_change_animation.h"

namespace kv {
namespace {

constexpr float kTrophyBarWidth = 410;
constexpr float kPassBarWidth = 392;
constexpr int kRookieTrophies = 100;

// The booster's picture looks empty at one fill and full at the other.
constexpr float kEmptyBoostFill = 0.17f;
constexpr float kFullBoostFill = 0.65f;
constexpr double kFullBoostSeconds = 9000;
constexpr double kRechargeBelowHours = 2;
constexpr double kRunningOutMinutes = 10;

constexpr Color kTrialOver = Color::FromBytes(255, 77, 94);

Handle<Lobby> instance;

// The hero of the last match. Another may be selected by the time its result arrives.
int playedHero = 0;
// Zero means that no match has been started, and ApplyMatchResult then falls back on the selected
// hero.
const GlobalReset kReset([] { playedHero = 0; });

// The hand points at a bar that is full, since a reward waits there.
void ShowProgress(RectTransform& bar, float fullWidth, GameObject& hand, float ratio) {
  // The width stops at full while the hand follows the raw ratio. For a bar of 410, a ratio of 0.5
  // gives 205 without the hand, and 1.2 gives 410 with it.
  bar.SetWidth(Clamp01(ratio) * fullWidth);
  hand.SetActive(ratio >= 1);
}

bool IsAnyHeroNew() {
  for (int code = 1; code <= Data::kHeroCount; ++code) {
    const std::shared_ptr<Info::Unit> hero = Info::My::Singleton().inven.GetUnit(code);
    // The inventory may have no unit for a code, so each one is tested before use.
    if (hero && hero->isNew) return true;
  }
  return false;
}

}  // namespace

KV_COMPONENT(Lobby);

Lobby* Lobby::Singleton() { return instance; }

void Lobby::Describe(Fields& fields) {
  fields.Reference("unitHolder", unitHolder);
  fields.Reference("lobbyUI", lobbyUI);
  fields.Reference("topUI", topUI);
  fields.Reference("questBanner", questBanner);
  fields.Reference("userIcon", userIcon);
  fields.Reference("nicknameText", nicknameText);
  fields.Reference("tierImage", tierImage);
  fields.Reference("tierLv", tierLv);
  fields.Reference("buffRookie", buffRookie);
  fields.Reference("trophyText", trophyText);
  fields.Reference("trophyBar", trophyBar);
  fields.Reference("trophyHand", trophyHand);
  fields.Reference("battlePassText", battlePassText);
  fields.Reference("battlePassBar", battlePassBar);
  fields.Reference("battlePassHand", battlePassHand);
  fields.Reference("battleSeason", battleSeason);
  fields.Reference("boostButton", boostButton);
  fields.Reference("boostTime", boostTime);
  fields.Reference("boostBar", boostBar);
  fields.Reference("boostFire", boostFire);
  fields.Reference("boostAni", boostAni);
  fields.Reference("heroName", heroName);
  fields.Reference("heroStars", heroStars);
  fields.Reference("heroTrophy", heroTrophy);
  fields.Reference("heroWins", heroWins);
  fields.Reference("heroKDA", heroKDA);
  fields.Reference("heroTimer", heroTimer);
  fields.Reference("heroNew", heroNew);
  fields.Reference("shopFree", shopFree);
  fields.Reference("socialButton", socialButton);
  fields.Reference("starts", starts);
  fields.Handler("OnClickStart", &Lobby::OnClickStart);
  fields.Handler("OnClickBooster", &Lobby::OnClickBooster);
  fields.Handler("OnClickHeroLeft", &Lobby::OnClickHeroLeft);
  fields.Handler("OnClickHeroRight", &Lobby::OnClickHeroRight);
  fields.Handler("OnClickHeroes", &Lobby::OnClickHeroes);
  fields.Handler("OnClickShop", &Lobby::OnClickShop);
  fields.Handler("OnClickKorvanePass", &Lobby::OnClickKorvanePass);
  fields.Handler("OnClickUser", &Lobby::OnClickUser);
  fields.Handler("OnClickTrophy", &Lobby::OnClickTrophy);
  fields.Handler("OnClickSocial", &Lobby::OnClickSocial);
  fields.Handler("OnClickEvent", &Lobby::OnClickEvent);
  fields.Handler("OnClickSpin", &Lobby::OnClickSpin);
  fields.Handler("OnClickMode", &Lobby::OnClickMode);
  fields.Handler("OnClickModeLeft", &Lobby::OnClickModeLeft);
  fields.Handler("OnClickModeRight", &Lobby::OnClickModeRight);
}

void Lobby::OnCreated() {
  instance = this;
  // A block that ends at once is the entrance fade.
  if (UIBlocker* blocker = UIManager::GetUIBlocker()) {
    blocker->BlockActive(true);
    blocker->BlockInactive();
  }
  const bool isKorean = Localization::GetLocale() == Localization::Locale::Korean;
  // Only the chosen picture is switched on. The layout must supply two and leave both hidden.
  starts[isKorean ? 0 : 1]->SetActive(true);
  socialButton->SetActive(GameManager::HasSocialPage());
  // The scale belongs to no single scene, so one set elsewhere would otherwise slow or stop the
  // lobby's animations.
  Time::SetScale(1);
}

void Lobby::OnFirstFrame() {
  SoundContainer::PlayBGM(SoundName::BGM::Lobby, kDefaultSoundVolume, true);
  // With this as the base action, the back key asks whether to quit.
  InputManager::SetBaseEscape(WhileAlive(this, [this] { OnClickQuit(); }));
  UIManager::GetUI<COMessageBox>();

  Info::Game::Singleton().GetReward();  // A reward box may have gone with its scene, unclosed.
  // Comes before OnReturnLobby, so the first drawing already includes the last match.
  ApplyMatchResult();
  battleSeason->SetParam({Info::Game::Singleton().season});
  OnReturnLobby();
  UpdateBooster();
  topUI->InActiveUITitle();

  // Queued screens open first, so the notice is opened after them.
  ReopenQueuedScreens();
  if (!GameManager::Singleton().isNotice) UIManager::Open(ScreenType::NoticePopup);
}

void Lobby::OnFrame() {
  // Until the login is done, nothing below runs, neither the timers nor the season check.
  if (!WebServer::Singleton().isLogin) return;
  Info::Game& game = Info::Game::Singleton();
  // Once the season is over the rest of the frame is skipped, so a late result isn't booked and
  // the timers stand still.
  if (!game.IsSeason()) return AnnounceSeasonEnd();

  // The server's answer to a match can arrive after the player has left it.
  if (ApplyMatchResult()) OnReturnLobby();
  UpdateBooster();
  UpdateTrialTimer();
  shopFree->SetActive(Info::My::Singleton().IsFreeTime());
  game.CheckPost();
  game.CheckRanking(0);
}

// The server has counted the match already; this brings the model into step with it.
bool Lobby::ApplyMatchResult() {
  // Called on the first frame and on later ones, so it must return quickly when there is nothing
  // to book. The return value tells OnFrame whether to redraw.
  if (!Info::Game::Singleton().CheckReward()) return false;
  // The result is taken out and an empty one left behind, so the same numbers aren't there to be
  // added on the next frame.
  const Info::Game::Result result = std::exchange(Info::Game::Singleton().result, {});

  // The server's totals stop at the limit of an int, and so do these.
  Info::My& my = Info::My::Singleton();
  // Losses don't reduce the player's totals. A result of -5 trophies leaves `my.trophy` as it is,
  // while the hero's AddTrophy below receives the -5.
  my.AddCoin(std::max(result.coin, 0));
  my.trophy = SaturatingAdd(my.trophy, std::max(result.trophy, 0));
  my.point = SaturatingAdd(my.point, std::max(result.point, 0));
  if (const auto hero = playedHero > 0 ? my.inven.GetUnit(playedHero) : CurrentHero()) {
    hero->AddTrophy(result.trophy);
    // A reference to the counter to raise. Whatever isn't a win counts as a loss.
    int& outcomes = result.win ? hero->win : hero->lose;
    outcomes = SaturatingAdd(outcomes, 1);
    hero->kill = SaturatingAdd(hero->kill, result.kill);
    hero->death = SaturatingAdd(hero->death, result.death);
    hero->assist = SaturatingAdd(hero->assist, result.assist);
  }
  return true;
}

void Lobby::ReopenQueuedScreens() {
  // The queue is emptied before anything opens, so entries added meanwhile don't disturb this loop
  // and none is opened again on the next visit.
  for (const UIManager::UIOpenInfo& entry :
       std::exchange(UIManager::Singleton().lobbyEnterUIList, {})) {
    // Only these two kinds are reopened, and other entries are dropped. The list opens without its
    // parameters, while the details need theirs to know the hero.
    if (entry.uiType == ScreenType::HeroList) UIManager::Open(entry.uiType);
    if (entry.uiType == ScreenType::HeroInfo) UIManager::Open(entry.uiType, entry.uiOpenParameters);
  }
}

void Lobby::AnnounceSeasonEnd() {
  // Opening the box anew would cancel a press on its OK.
  const COMessageBox* box = COMessageBox::Showing();
  // OnFrame comes here on every frame after the season's end, so the box already on show is
  // recognized by its text.
  if (box && box->Message() == Localization::GetString("msgSeason")) return;
  if (WebServer::Singleton().IsAwaitingPlayer()) return;
  COMessageBox::Tell("msgSeason", [] { GameManager::Singleton().Restart(); });
}

// More than a getter: with no hero selected, it selects the first usable one in the inventory and
// stores that choice. It returns null if there is none, so callers must check.
std::shared_ptr<Info::Unit> Lobby::CurrentHero() {
  Info::My& my = Info::My::Singleton();
  if (!my.hero) {
    const auto usable = std::ranges::find_if(my.inven.unitList, &Info::Unit::IsUseable);
    if (usable != my.inven.unitList.end()) my.SetHero((*usable)->code);
  }
  return my.hero;
}

void Lobby::OnReturnLobby() {
  UpdateProfile();
  UpdateTrophy();
  UpdateBattlePass();
  questBanner->UpdateQuest();
  UpdateHero();
}

void Lobby::UpdateProfile() {
  const Info::My& my = Info::My::Singleton();
  userIcon->SetTexture(my.Icon());
  nicknameText->SetText(my.nickname);
  // The holder needs one child for each tier, in order, as the child's index is compared with the
  // tier.
  for (int i = 0; i < tierImage->ChildCount(); ++i) tierImage->Child(i)->SetActive(i == my.Tier());
  tierLv->SetText(my.TierLv());
  // The limit is included: 100 trophies still show the buff, 101 don't.
  buffRookie->SetActive(my.trophy <= kRookieTrophies);
}

void Lobby::UpdateTrophy() {
  const Info::My& my = Info::My::Singleton();
  trophyText->SetText(ToText(my.trophy));
  ShowProgress(*trophyBar, kTrophyBarWidth, *trophyHand, my.TrophyRatio());
}

void Lobby::UpdateBattlePass() {
  const Info::My& my = Info::My::Singleton();
  battlePassText->SetText(my.BattlePointText());
  ShowProgress(*battlePassBar, kPassBarWidth, *battlePassHand, my.BattlePointRatio());
}

void Lobby::UpdateHero() {
  heroNew->SetActive(IsAnyHeroNew());
  const std::shared_ptr<Info::Unit> hero = CurrentHero();
  // The parent is switched rather than the text, so whatever surrounds the timer disappears with
  // it.
  heroTimer->Object().Parent()->SetActive(hero && hero->IsFree());
  // Set before the null check, so that without a hero the stars of the previous one don't remain.
  ShowStars(*heroStars, hero ? hero->grade : 0);
  if (!hero) return;

  heroName->SetText(hero->Name());
  heroTrophy->SetText(ToText(hero->trophy));
  heroWins->SetText(Localization::GetStringFormat("HeroWins", hero->win, hero->lose));
  heroKDA->SetText(Format("KDA  {0:0.00}", hero->Kda()));
  UpdateTrialTimer();
}

void Lobby::UpdateBooster() {
  // A booster that has run out counts as zero, which keeps the fill below from dropping under its
  // empty mark.
  const TimeSpan left = std::max(Info::My::Singleton().CheckBoostTime(), TimeSpan());
  const bool isRunning = left > TimeSpan();
  boostTime->SetText(
      isRunning ? Format("{0:0}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds())
                : Localization::GetString("Boost1"));
  const auto charge = static_cast<float>(left.TotalSeconds() / kFullBoostSeconds);
  // Maps the charge onto the visible part of the picture. With 4500 of 9000 seconds left the
  // charge is 0.5 and the fill 0.17 + 0.48 * 0.5 = 0.41.
  boostBar->SetFillAmount(kEmptyBoostFill + (kFullBoostFill - kEmptyBoostFill) * charge);
  // A full charge is 2.5 hours, so the button stays disabled until more than half an hour of it
  // has been used.
  boostButton->SetInteractable(left.TotalHours() < kRechargeBelowHours);
  boostFire->SetActive(isRunning);
  // Also true at zero, so an empty booster keeps drawing attention.
  boostAni->SetPlay(left.TotalMinutes() < kRunningOutMinutes);
}

void Lobby::UpdateTrialTimer() {
  const std::shared_ptr<Info::Unit> hero = CurrentHero();
  // Runs on each frame for whichever hero is selected. UpdateHero has hidden the timer of a hero
  // without a trial, so there is nothing to write.
  if (!hero || !hero->IsFree()) return;
  const TimeSpan left = hero->FreeTime();
  heroTimer->SetText(Format("{0:00}:{1:00}", left.Minutes(), left.Seconds()));
  heroTimer->SetColor(left > TimeSpan() ? kWhite : kTrialOver);
}

bool Lobby::IsLocked() {
  // A change of scene locks the buttons even if no lobby exists or its own lock is open.
  return (instance && instance->buttonLock) || COSceneChangeAnimation::IsChanging();
}

bool Lobby::AcceptTap() {
  // A refused tap makes no sound. Callers must stop when this returns false.
  if (IsLocked()) return false;
  PlayButtonSound();
  return true;
}

void Lobby::OpenOnTap(ScreenType screen) {
  if (AcceptTap()) UIManager::Open(screen);
}

// The server hears of the choice only when a match starts.
void Lobby::StepHero(int places) {
  if (IsLocked()) return;
  const std::shared_ptr<Info::Unit> hero = CurrentHero();
  const int index = hero ? hero->code - 1 : 0;
  // Works on a zero-based index and wraps at both ends. With twenty heroes, one step back from
  // code 1 gives (0 - 1 + 20) % 20 + 1 = 20, and one step on from 20 gives 1. Adding the count
  // keeps the remainder from going negative for a step back. The hero reached may not be usable,
  // which OnClickStart checks.
  Info::My::Singleton().SetHero((index + places + Data::kHeroCount) % Data::kHeroCount + 1);
  // The model on the stage and the texts are refreshed separately, so both calls are needed after
  // a change.
  unitHolder->InitLobbyUnit();
  UpdateHero();
}

void Lobby::OnClickBooster() {
  if (!AcceptTap()) return;
  // Locked before the advertisement starts, so a second tap can't request another.
  buttonLock = true;
  RewardedAdManager::Singleton().ShowBooster(
      WhileAlive(this, [this](bool isEarned) { OnBoosterAdClosed(isEarned); }));
}

void Lobby::OnBoosterAdClosed(bool isEarned) {
  // An earned reward keeps the lock until the server replies, and an advertisement that earned
  // nothing releases it here.
  buttonLock = isEarned;
  if (!isEarned) return;
  WebServer::Singleton().BoostCharge({this, [this](int code, const Json&) {
                                        // Released before the code is examined, so a failed charge
                                        // doesn't leave the lobby locked.
                                        buttonLock = false;
                                        if (code == WebServer::Result::Ok)
                                          questBanner->UpdateQuest();
                                      }});
}

void Lobby::OnClickStart() {
  if (!AcceptTap()) return;
  const std::shared_ptr<Info::Unit> hero = CurrentHero();
  // Stepping through the heroes can select one that isn't usable, and a trial can end while the
  // lobby is open.
  if (!hero || !hero->IsUseable()) return COMessageBox::Tell("HeroTimeover");

  // Stays set after a successful start, since the scene is about to change. OnGameStart releases
  // it only on failure.
  buttonLock = true;
  WebServer::Singleton().GameStart({this, [this](int code, const Json&) { OnGameStart(code); }});
}

void Lobby::OnGameStart(int code) {
  if (code != WebServer::Result::Ok) {
    buttonLock = false;
    return;
  }
  // The lock has kept StepHero from changing the selection since the tap, so this is the hero the
  // match was started with. It is kept outside the lobby object for the result that comes later.
  playedHero = CurrentHero()->code;
  GameManager::InitRandom(ToInt(Time::Fixed()));
  Info::Game::Singleton().SetPlayers();
  Info::Game::Singleton().mode = Info::Game::Mode::MOBA;
  // Passed as a callback, so the animation decides when the scene is left.
  COSceneChangeAnimation::StartChange(GoToGameScene);
}

void Lobby::GoToGameScene() { LeaveFor("Arena"); }

void Lobby::LeaveFor(const std::string& scene) {
  // Screens and shadows are cleared while the old scene is still current, before the next one is
  // loaded.
  UIManager::ReleaseAllUIResources();
  ShadowManager::ResetShadow();
  Scene::Load(scene);
}

void Lobby::OnClickSocial() {
  // Doesn't ask for the lock, so the page can be opened while a request is pending.
  PlayButtonSound();
  GameManager::Singleton().OpenSocialPage();
}

void Lobby::OnClickQuit() {
  // While locked, the back key does nothing, so a pending start or charge isn't interrupted by the
  // question.
  if (!IsLocked()) COMessageBox::Ask("MsgExitQ", [] { GameManager::Singleton().Quit(); });
}

// A cubic curve that starts at `p0` for t = 0 and ends at `p3` for t = 1, with the middle points
// only pulling it towards them. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8. `t` isn't
// clamped, so values outside 0 to 1 run past the ends.
Vec3 Lobby::GetPointOnBezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace kv

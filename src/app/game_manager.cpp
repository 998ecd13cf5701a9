// Start-up, settings, scene changes, the generator, log capture and analytics.
#include "app/game_manager.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/app_settings.h"
#include "app/battle_host.h"
#include "app/kept_component.h"
#include "app/rewarded_ad_manager.h"
#include "app/screen_host.h"
#include "app/web_server.h"
#include "engine/core/date_time.h"
#include "engine/core/device.h"
#include "engine/core/global_reset.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/net/browser.h"
#include "engine/render/screen.h"
#include "engine/render/screen_saver.h"
#include "engine/ui/text/font.h"
#include "foundation/data/shop.h"
#include "foundation/data/skill_list.h"
#include "foundation/data/unit.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "foundation/tables/build_option_define.h"
#include "foundation/text/localization.h"
#include "foundation/util/zun_extension_method.h"
#include "services/services.h"

namespace kv {
namespace {

constexpr int kDefaultShadowType = 1;
constexpr int kDefaultResolutionType = 2;
constexpr int kDefaultTargetFrame = 45;
constexpr std::array<float, 3> kResolutionScales = {0.6f, 0.8f, 1};

Handle<GameManager> instance;
std::optional<Random> generator;
// After a reset the next draw finds no generator and seeds a new one from the clock.
const GlobalReset kReset([] { generator.reset(); });

// The low 32 bits of the local time, counted in 100 ns from the year 1.
int SeedFromClock() {
  constexpr int64_t kTicksPerMillisecond = 10'000;
  // The local calendar time is read as if it were UTC, so the zone's offset stays in the
  // difference.
  const TimeSpan sinceYearOne =
      DateTime::FromUtc(DateTime::Now().Local()) - DateTime::FromUtc({.year = 1});
  // One millisecond moves the seed by 10,000, and the kept 32 bits wrap after 2^32 / 10,000 =
  // 429,496 ms, or about seven minutes.
  return static_cast<int>(sinceYearOne.milliseconds * kTicksPerMillisecond);
}

// Chinese, Japanese and Korean text share code points for Han characters that each draws
// differently, so the font must be told which shapes to use. Any locale not named here gets the
// Japanese ones.
HanStyle HanStyleOf(Localization::Locale locale) {
  switch (locale) {
    case Localization::Locale::Korean: return HanStyle::Korean;
    case Localization::Locale::Chinese: return HanStyle::SimplifiedChinese;
    case Localization::Locale::ChineseTW: return HanStyle::TraditionalChinese;
    default: return HanStyle::Japanese;
  }
}

// A draw made before Init still works, because the generator is seeded on first use.
Random& Generator() {
  if (!generator) GameManager::InitRandom(SeedFromClock());
  return *generator;
}

}  // namespace

GameManager& GameManager::Singleton() { return KeptComponent(instance, "GameManager"); }

bool GameManager::IsInit() { return instance && instance->isInit; }

void GameManager::Init() {
  // The exchange yields the old value, so this is true for the first call alone, although Init
  // runs again at each title.
  const bool isFirstStart = !std::exchange(isInit, true);
  KeepScreenAwake();
  InitRandom(SeedFromClock());
  LoadSaveData();
  Font::SetHanStyle(HanStyleOf(Localization::GetLocale()));  // A new language always restarts.
  if (isFirstStart) {
    // The handler is set once and serves every later title. WhileAlive ties it to this object,
    // which the lambda holds by a bare pointer.
    Services::Get().identity.SetStateHandler(
        WhileAlive(this, [this] { OnIdentityStateChanged(); }));
  }
  // A build without tracking stops here, so it starts neither analytics nor the rewarded ads.
  if (!BuildOptionDefine::useTracking) return;
  StartAnalytics();
  RewardedAdManager::Singleton().Init();
}

// Every table read here is needed by every battle, so the first that cannot be read ends the game.
void GameManager::LoadData() {
  std::string error;
  // Each table is read only if the one before it succeeded, so `error` holds the first failure.
  // The result of the last load is not looked at, since the text in `error` tells the same.
  if (Data::Unit::Load(error) && Data::SkillList::LoadAsset(error)) Data::Shop::Load(error);
  if (!error.empty()) return Runtime::Fail(error);
  BattleHost::Get().InitMonsterGroups();
}

// The setters used here write back what they are given, so a first run also stores the defaults.
void GameManager::LoadSaveData() {
  loginType = Settings::GetText("loginType");
  Log::Info("Start login : {}", loginType);
  // The number shown is never below that of the build itself: with nothing stored, the build's own
  // wins.
  bundle = std::max(Settings::GetInt("bundle"), BuildOptionDefine::bundle);
  // The present value is the fallback, so with nothing stored the sound stays as it is, which is
  // on for a new object.
  soundBGM = Settings::GetInt("SoundBGM", soundBGM) != 0;
  soundFX = Settings::GetInt("SoundFX", soundFX) != 0;
  SetShadowType(Settings::GetInt("ShadowType", kDefaultShadowType));
  SetResolutionType(Settings::GetInt("ResolutionType", kDefaultResolutionType));
  SetTargetFrame(Settings::GetInt("TargetFrame", kDefaultTargetFrame));
  push = static_cast<Push>(Settings::GetInt("PushLevel"));
}

void GameManager::SetSoundBGM(bool on) {
  soundBGM = on;
  BattleHost::Get().PlayMusic(on);
  Settings::SetInt("SoundBGM", on);
}

void GameManager::SetSoundFX(bool on) {
  soundFX = on;
  Settings::SetInt("SoundFX", on);
}

void GameManager::SetShadowType(int type) {
  shadowType = type;
  Settings::SetInt("ShadowType", type);
}

void GameManager::SetResolutionType(int type) {
  resolutionType = type;
  Settings::SetInt("ResolutionType", type);
  // A negative type becomes a huge index, so the one comparison below catches it as well. Such a
  // type is stored but leaves the resolution alone. On a 1920 x 1080 screen, type 1 gives 1536 x
  // 864.
  const auto index = static_cast<size_t>(type);
  if (index >= kResolutionScales.size()) return;
  // The screen's size is the window's, which no resolution changes, so scales never compound.
  const Vec2 size = Screen::Size() * kResolutionScales[index];
  Screen::SetResolution(ToInt(size.x), ToInt(size.y));
}

void GameManager::SetTargetFrame(int rate) {
  targetFrame = rate;
  Settings::SetInt("TargetFrame", rate);
  Time::SetTargetFrameRate(rate);
}

void GameManager::SetPushLevel(Push level) {
  push = level;
  Settings::SetInt("PushLevel", static_cast<int>(level));
}

// Unlike SetSoundBGM this stores nothing, so the next LoadSaveData brings back the switch that was
// last stored. Any volume above 0 also turns music that was switched off on again.
void GameManager::SetVolumeBGM(float volume) {
  volumeBGM = volume;
  soundBGM = volume > 0;
}

void GameManager::SetVolumeFX(float volume) {
  volumeFX = volume;
  soundFX = volume > 0;
}

void GameManager::OnEnabled() {
  // The handler holds a bare `this`, so OnDisabled has to take it away before the object goes.
  Log::SetHandler([this](const LogMessage& message) { HandleProcess(message); });
}

void GameManager::OnDisabled() { Log::SetHandler(nullptr); }

void GameManager::OnFrame() {
  // The service callbacks only leave a flag, and the sign-in goes on from here in a later frame.
  // The flag is cleared before the call, so one success leads to one Login.
  if (std::exchange(loginOK, false)) Login();
  if (linkResult != 0) Link();
  WebServer::Update();
}

void GameManager::OnQuit() {
  Log::Info("The application quits");
  WebServer::Singleton().isLogin = false;
}

void GameManager::HandleProcess(const LogMessage& message) {
  if (BuildOptionDefine::useDebugLog) {
    debugMsgList.push_back({message.text, message.callSite, message.kind});
    for (; debugMsgList.size() > kKeptDebugMessages; ++debugMsgDropped) debugMsgList.pop_front();
  }
  if (message.kind != LogKind::Error && message.kind != LogKind::Exception) return;
  // An error without a text is noted as one space, so no empty entry is added.
  const std::string text = message.text.empty() ? " " : message.text;
  if (std::ranges::find(errorList, text) == errorList.end()) errorList.push_back(text);
}

bool GameManager::IsLeavingBattle() const {
  // LeaveBattle clears the flag as soon as it has asked for the next scene, but the old scene
  // lasts until the frame ends. The second test covers that remainder, so nothing can begin
  // another departure in it.
  return isLeavingBattle || (battleLeftInFrame == Time::FrameCount() && Scene::IsLoadPending());
}

void GameManager::Restart() {
  if (IsLeavingBattle()) return;
  WebServer::Singleton().Init();
  if (BattleHost::Get().IsBattleUp()) {
    // The battle runs out this frame, and needs the model until then.
    BeginLeavingBattle(&GameManager::EnterTitle);
  } else {
    EnterTitle();
  }
}

void GameManager::ReturnToLobby() {
  if (IsLeavingBattle()) return;
  Log::Info("ReturnToLobby");
  BeginLeavingBattle(&GameManager::EnterLobby);
}

void GameManager::BeginLeavingBattle(void (GameManager::*arrive)()) {
  // Set before anything else, so that a Restart or ReturnToLobby called from the steps below does
  // nothing.
  isLeavingBattle = true;
  // This must come before StartRoutine below, or it would end LeaveBattle as well.
  StopAllRoutines();
  // The player's own frame rate and normal time are put back, so that nothing the battle set or
  // paused carries over to the next scene.
  Time::SetTargetFrameRate(targetFrame);
  Time::SetScale(1);
  Info::Game::Singleton().mode = Info::Game::Mode::None;
  ScreenHost::Get().CloseAll();
  BattleHost::Get().ResetShadows();
  StartRoutine(LeaveBattle(arrive));
}

Routine GameManager::LeaveBattle(void (GameManager::*arrive)()) {
  co_await NextFrame();
  // This ends whatever the battle has started here since, and this routine too, once it returns.
  StopAllRoutines();
  BattleHost::Get().DestroyBattle();
  ScreenHost::Get().ReleaseScreens();
  // The battle world is what advances these, so once it is destroyed they would stand still for
  // ever.
  stepRoutines.Clear();
  (this->*arrive)();
  isLeavingBattle = false;
  // Noted in the same frame as the arrival, so that IsLeavingBattle stays true while the load is
  // pending.
  battleLeftInFrame = Time::FrameCount();
  // Started after the StopAllRoutines above, which would have ended it too.
  StartRoutine(UnloadAfterSceneChange());
}

// The battle's objects hold their models, pictures and sounds until the end of the frame that loads
// the next scene, so what they alone held can only be unloaded after it.
Routine GameManager::UnloadAfterSceneChange() {
  co_await NextFrame();
  // Unloading comes first, so that the memory it frees can be handed back as well.
  Resources::UnloadUnused();
  Device::ReturnFreedMemory();
}

// The way to the title drops the player's and the match's models, while EnterLobby keeps them.
// With the error list emptied, an error seen before is noted again.
void GameManager::EnterTitle() {
  Info::My::Dispose();
  Info::Game::Dispose();
  ZunExtensionMethod::Dispose();
  ScreenHost::Get().Dispose();
  errorList.clear();
  Scene::Load("Title");
}

void GameManager::EnterLobby() { Scene::Load("Lobby"); }

void GameManager::Quit(int exitCode) {
  WebServer::Singleton().isLogin = false;
  Runtime::Quit(exitCode);
}

bool GameManager::HasSocialPage() { return !AppSettings::Current().socialPage.empty(); }

void GameManager::OpenSocialPage() { Browser::Open(AppSettings::Current().socialPage); }

void GameManager::OnGameVisibilityChanged(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

void GameManager::InitRandom(int seed) { generator.emplace(static_cast<uint32_t>(seed)); }
int GameManager::RandomInt(int min, int max) { return Generator().Range(min, max); }
float GameManager::RandomFloat(float min, float max) { return Generator().Range(min, max); }
// The draw is a whole number from 0 to 99,999, scaled to steps of 0.001: 12,345 gives 12.345. The
// result never reaches 100, so a test for less than 100 always passes.
float GameManager::RandomPercent() { return static_cast<float>(RandomInt(0, 100'000) * 0.001); }
// Testing the result for less than 30 passes for 0 to 29, which is 30 of the 100 values.
float GameManager::Random100() { return static_cast<float>(RandomInt(0, 100)); }

void GameManager::Coroutine(float delta) { Singleton().stepRoutines.Advance(delta); }

StepRunner::Record GameManager::FixedCoroutine(StepRoutine routine) {
  return Singleton().stepRoutines.Add(std::move(routine));
}

bool GameManager::IsProgressFixedCoroutine(const StepRunner::Record& record) {
  return Singleton().stepRoutines.Contains(record);
}

void GameManager::StartAnalytics() {
  Services::Get().analytics.CheckDependencies(WhileAlive(this, [this](const ServiceResult& result) {
    if (!result.Succeeded()) {
      Log::Error("Could not resolve the dependencies of analytics: {}", result.error);
      return;
    }
    Log::Info("Enabling data collection.");
    Services::Get().analytics.EnableCollection();
    Log::Info("Set user properties.");
    // Set last, once collection is on. After a failure it is left alone, so if analytics was never
    // ready the tracking calls stay silent.
    isAnalyticsReady = true;
  }));
}

bool GameManager::IsTracking() const { return BuildOptionDefine::useTracking && isAnalyticsReady; }

void GameManager::TrackingLogin() {
  if (IsTracking()) Services::Get().analytics.LogEvent(AnalyticsService::kEventLogin, {});
}

void GameManager::Tracking(std::string_view /*eventID*/) { TrackingLogin(); }

void GameManager::TrackingLevelUp(int level) {
  if (!IsTracking()) return;
  Services::Get().analytics.LogEvent(AnalyticsService::kEventLevelUp,
                                     {{AnalyticsService::kParameterLevel, std::to_string(level)}});
}

void GameManager::TrackingEvent(const std::string& name, AnalyticsService::Parameters parameters) {
  if (!IsTracking()) return;
  // The trophy count goes out as the level and replaces any level the caller gave. The map was
  // passed by value, so the caller's own is unchanged.
  parameters[AnalyticsService::kParameterLevel] = std::to_string(Info::My::Singleton().trophy);
  Services::Get().analytics.LogEvent(name, parameters);
}

void GameManager::TrackingSetUser() {
  if (!IsTracking()) return;
  const std::string& nickname = Info::My::Singleton().nickname;
  // Before the player has a nickname no id is sent, so this has to be called again once there is
  // one.
  if (!nickname.empty()) Services::Get().analytics.SetUserId(nickname);
}

}  // namespace kv

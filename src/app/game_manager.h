// The one application object, alive from the title to the end of the run: start-up, settings, the
// seeded generator, cached resources, sign-in and the changes between title, lobby and battle.
// It also hosts the routines that must run on while the battle scene is paused.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/debug_message.h"
#include "app/step_routine.h"
#include "engine/core/component.h"
#include "foundation/model/reply_callback.h"
#include "services/analytics_service.h"
#include "services/identity_service.h"

namespace kv {

class AudioClip;
class Sprite;
class Template;
class Texture;

// The kinds of sign-in, as they are stored.
namespace LoginType {
inline constexpr std::string_view kGameServices = "GG";
inline constexpr std::string_view kGameCentre = "GC";
inline constexpr std::string_view kGuest = "GT";
}  // namespace LoginType

// How an account link has ended.
namespace LinkOutcome {
inline constexpr int kLinked = 1;
inline constexpr int kCancelled = -1;  // Or the game-services sign-in failed.
inline constexpr int kRefused = -2;
}  // namespace LinkOutcome

// The most particles that each system of an effect may show.
enum class ParticleOptionDefine { none = 0, mini = 5, mid = 10, maxi = 1000 };

class GameManager final : public Component {
 public:
  enum class Push { Off = 0, Push = 1, Night = 2, All = 3 };

  // The console shows the newest lines. A match with its return to the lobby logs about a hundred,
  // so this keeps the last few matches, and no more however long the run goes on.
  static constexpr size_t kKeptDebugMessages = 500;

  std::deque<DebugMessage> debugMsgList;  // Oldest first; at most kKeptDebugMessages.
  size_t debugMsgDropped = 0;             // The oldest let go so far, for the console's count.
  std::vector<std::string> errorList;     // Each text once.
  ParticleOptionDefine particleOption = ParticleOptionDefine::maxi;
  std::string loginType;  // One of LoginType; empty when signed out.
  int bundle = 0;         // The build number that the player is shown.
  std::string token;      // For push messages; empty until the service gives one.
  bool isNotice = false;  // The lobby has shown its notice in this run.
  bool isAnalyticsReady = false;
  bool isInitAuth = false;           // The identity service has reported at least once.
  std::optional<IdentityUser> user;  // As last reported.

  static GameManager& Singleton();
  static bool IsInit();

  // Both run at every start of the title, and before a scene that is opened directly.
  void Init();
  void LoadData();

  // Settings. Each is stored at once.
  bool SoundBGM() const { return soundBGM; }
  void SetSoundBGM(bool on);
  bool SoundFX() const { return soundFX; }
  void SetSoundFX(bool on);
  int ShadowType() const { return shadowType; }
  void SetShadowType(int type);
  // 0, 1 and 2 draw at 0.6, 0.8 and all of the screen's size.
  int ResolutionType() const { return resolutionType; }
  void SetResolutionType(int type);
  int TargetFrame() const { return targetFrame; }
  void SetTargetFrame(int rate);
  Push PushLevel() const { return push; }
  void SetPushLevel(Push level);

  // A volume of 0 also switches that kind of sound off, for this run.
  float VolumeBGM() const { return volumeBGM; }
  void SetVolumeBGM(float volume);
  float VolumeFX() const { return volumeFX; }
  void SetVolumeFX(float volume);
  int Notify() const { return notify; }
  void SetNotify(int value) { notify = value; }

  // Back to the title with a fresh model.
  void Restart();
  // Leaves a battle in the next frame. Both stop every routine hosted here, and both do nothing
  // while a battle is being left.
  void ReturnToLobby();
  bool IsLeavingBattle() const;
  // Ends the program after this frame: non-zero where the game ends because it cannot go on.
  void Quit(int exitCode = 0);

  // Buttons that lead to the page are shown only when the game has one.
  static bool HasSocialPage();
  void OpenSocialPage();
  // Stops the game's time while a social network's overlay hides the game.
  void OnGameVisibilityChanged(bool isGameShown);
  // For a publisher that has dialogs of its own.
  void QuitDialog() {}
  void OpenCusomerCenter() {}

  // All randomness of game logic comes from here, so that one seed gives one match.
  static void InitRandom(int seed);
  static int RandomInt(int min, int max);  // From min up to but not including max.
  static float RandomFloat(float min, float max);
  static float RandomPercent();  // 0 to 99.999.
  static float Random100();      // A whole number, 0 to 99.

  // Cached resources; null when missing. LoadUnit, LoadSprite and the textures warn of a miss.
  static std::shared_ptr<Template> Load(const std::string& path);
  static std::shared_ptr<Template> LoadUnit(const std::string& path);
  static Routine LoadUnitAsync(std::string path);
  // Null unless the template is cached already.
  static GameObject* InstanceUnit(const std::string& path, GameObject* parent);
  static std::shared_ptr<AudioClip> LoadSound(const std::string& path);
  static std::shared_ptr<Sprite> LoadSprite(const std::string& name);  // Under "Icon/".
  static std::shared_ptr<Sprite> LoadSpriteLocale(const std::string& name);
  static std::shared_ptr<Texture> LoadTexture2D(const std::string& path);
  static std::shared_ptr<Texture> LoadTexture2DLocale(const std::string& name);
  static std::shared_ptr<Texture> GetHeroIcon(int code, int skin = 0);
  static std::shared_ptr<Texture> GetUserIcon(int code);
  static std::shared_ptr<Texture> GetHeroCard(int code);
  static std::shared_ptr<Texture> GetHeroStone(int code);
  static std::shared_ptr<Texture> GetSkillIcon(int code);
  static std::shared_ptr<Texture> GetQuestIcon(int code);
  static std::shared_ptr<Texture> GetItemIcon(std::string_view name);
  static void RemoveAllCachePrefab();
  static void RemoveAllCacheIcon();
  // What follows the last '/' or '\'.
  static std::string GetPrefabName(std::string_view path);

  // Step routines. The battle world calls Coroutine in each of its frames.
  static void Coroutine(float delta);
  static StepRunner::Record FixedCoroutine(StepRoutine routine);
  static bool IsProgressFixedCoroutine(const StepRunner::Record& record);

  // Whether any sign-in, or that one, is remembered.
  bool IsLogin() const { return !loginType.empty(); }
  bool IsLogin(std::string_view type) const { return loginType == type; }
  // A sign-in from an earlier run that cannot be read. The player is told of it before any
  // sign-in that could make a new account.
  std::optional<DamagedSignIn> SignInDamage() const;
  // Once the player has been told.
  void SetSignInDamageAside();
  // Ends with the server's login reply in `callback`, or with code 0 if it fails before that.
  void AccountLogin(std::string_view type, ReplyCallback callback);
  void AccountLogout();
  void InitPushMessaging();

  // The steps of a sign-in, for the wrappers of the kit and the game centre.
  void Login();
  void LoginFail();
  // Links the account to the signed-in identity if there is one, and otherwise signs in with it.
  void LoginIdentity(const std::string& authCode);
  void LoginGameServices(const std::string& authCode);
  void LinkGameServices(const std::string& authCode);
  void LoginAnony();
  void LoginGameCentre();
  void LinkGameCentre();

  // Analytics; silent until the service is ready.
  void TrackingLogin();
  void Tracking(std::string_view eventID);
  void TrackingLevelUp(int level);
  void TrackingEvent(const std::string& name, AnalyticsService::Parameters parameters);
  void TrackingSetUser();

 private:
  template <class T>
  using Cache = std::map<std::string, std::shared_ptr<T>>;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnQuit() override;

  void LoadSaveData();
  void StartAnalytics();
  bool IsTracking() const;
  void HandleProcess(const LogMessage& message);

  void BeginLeavingBattle(void (GameManager::*arrive)());
  Routine LeaveBattle(void (GameManager::*arrive)());
  Routine UnloadAfterSceneChange();
  void EnterTitle();
  void EnterLobby();

  void OnIdentityStateChanged();
  // `what` opens the log lines of a failure; `who` that of a success.
  ServiceCallback FinishSignIn(const char* what, const char* who);
  void LinkCredential(const Credential& credential);
  void Link();

  Cache<Template> cachedPrefab;
  Cache<Sprite> cachedSprite;
  Cache<Texture> cachedTexture2D;  // These two remember a miss as null.
  Cache<AudioClip> cachedSound;
  StepRunner stepRoutines;

  bool soundBGM = true;
  bool soundFX = true;
  float volumeBGM = 1;
  float volumeFX = 1;
  int notify = 0;
  int shadowType = 1;
  int resolutionType = 2;
  int targetFrame = 45;
  Push push = Push::Off;

  ReplyCallback cbLogin;
  bool loginOK = false;  // These two wait for the next frame's pump.
  int linkResult = 0;
  bool isInit = false;
  bool isLeavingBattle = false;
  int64_t battleLeftInFrame = -1;  // The old scene lasts until that frame ends.
};

}  // namespace kv

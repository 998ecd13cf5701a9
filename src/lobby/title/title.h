// The first scene, and the one that every restart returns to. It starts the application, asks the
// server whether this version may play, signs the player in, and fetches their data on a touch.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/screen_host.h"
#include "engine/core/component.h"
#include "foundation/model/reply_callback.h"

namespace kv {

class Button;
class Graphic;
class RectTransform;
class Text;
class Toggle;
struct DamagedSignIn;

class Title final : public Component {
 public:
  enum class Step {
    intro,
    logo,
    permission,
    title,
    version,
    patch,
    notice,
    login,
    nickname,
    error
  };

  // Null unless the title is up.
  static Title* Instance();

  // Cuts a terms text at its first "<p>", dropping that and the character after it.
  static std::array<std::string_view, 2> SplitTerms(std::string_view text);

  // 0 is the terms of use and any other id the privacy terms.
  void OnClickTermView(int id);
  void OnClickTermViewOK();
  void OnChangeTermCheck();
  void OnClickTermOK();
  void OnClickTermOKAll();
  void OnClickLogin(const std::string& type);
  void OnClickTouch();
  void OnClickMsgBoxOK();

  // Goes on to the lobby after a pause, whatever has been fetched by then.
  static Routine WaitTimer();

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void RequestVersion();
  void OnVersion(int code);
  Routine CheckLogin();
  // Takes the remembered sign-in, or asks for one.
  void GoOnSigningIn();
  // Tells the player of each damaged file of theirs, the settings first, and then signs in.
  void TellOfDamageOrGoOn();
  void TellOfDamage(const DamagedSignIn& damage);
  // Settings that cannot be saved bring the terms and the sign-in back at every start, which would
  // otherwise seem to come from nowhere. Whether it tells, in a box that does `then` on OK.
  bool TellOfUnsavedSettings(Action then);
  // A store made at this start holds nothing of the account that the sign-in names, whose progress
  // would otherwise seem lost with no word. Whether it tells, in a box that does `then` on OK.
  bool TellOfNewStore(Action then);
  // A notice that only OK closes, as closing it any other way would leave nothing to tap.
  void OpenNotice(std::string text, Action then);
  void OpenTerms();
  void LoadTerms(const std::string& name);
  void OpenLogin();
  void OnLogin(int code);
  void OpenTouch();
  void OnUserInfo(int code);

  ReplyCallback Answer(void (Title::*handler)(int code));
  // With no action, OK only hides the panel.
  void OpenMsgBox(const std::string& text, Action action = {});
  void ShowFatalMessage();
  // An empty key clears the line.
  void ShowStatus(std::string_view key);
  void ShowVersion();
  void StartBlinking();
  Routine Blink();

  GameObject* titlePanel = nullptr;
  GameObject* termsPanel = nullptr;
  GameObject* termViewPanel = nullptr;
  RectTransform* termViewContext = nullptr;
  Text* termTitle = nullptr;
  std::array<Text*, 2> termContext{};
  std::array<Toggle*, 2> termCheck{};
  Button* termOK = nullptr;
  GameObject* loginPanel = nullptr;
  std::array<GameObject*, 4> loginPlatform{};  // "GG", "GC", "FB" and "GT".
  GameObject* msgBox = nullptr;
  Text* msg = nullptr;
  GameObject* touchObj = nullptr;
  Graphic* buttonsImage = nullptr;
  Text* version = nullptr;
  Text* message = nullptr;

  Step step = Step::intro;
  bool isLock = false;  // A sign-in or the fetch is under way.
  Action msgAction;
  RoutineHandle blinking;
};

}  // namespace kv

/*
 * Shows the settings held by GameManager and Localization and passes the player's changes back to
 * them. UpdateOption redraws the whole screen from those two, and the sound switches and the link
 * result call it after each change. Changing the language or logging out asks for confirmation
 * first. Linking runs in two halves: OnClickLink blocks the screen and starts the login, and
 * LinkResult lifts the block when the outcome comes in.
 */
#include "lobby/profile/option.h"

#include <utility>

#include "app/game_manager.h"
#include "app/game_services_manager.h"
#include "engine/core/fields.h"
#include "engine/ui/ui.h"
#include "foundation/tables/build_option_define.h"
#include "foundation/text/localization.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/stack/ui_manager.h"

namespace kv {
namespace {

bool IsGuest() { return GameManager::Singleton().IsLogin(LoginType::kGuest); }

// Both objects are set, so exactly one of the pair shows after the call.
void ShowSwitch(const std::array<GameObject*, 2>& states, bool isOn) {
  states[0]->SetActive(isOn);
  states[1]->SetActive(!isOn);
}

}  // namespace

KV_COMPONENT(Option);

void Option::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("music", music);
  fields.Reference("sound", sound);
  fields.Reference("language", language);
  fields.Reference("icons", icons);
  fields.Reference("version", version);
  fields.Reference("account", account);
  fields.Reference("linkButton", linkButton);
  fields.Handler("OnClickMusic", &Option::OnClickMusic);
  fields.Handler("OnClickEffect", &Option::OnClickEffect);
  fields.Handler("OnClickLanguage", &Option::OnClickLanguage);
  fields.Handler("OnClickLink", &Option::OnClickLink);
  fields.Handler("OnClickLogout", &Option::OnClickLogout);
}

void Option::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  ShowTopBar();
  UpdateOption();
}

void Option::UpdateOption() {
  const GameManager& manager = GameManager::Singleton();
  ShowSwitch(music, manager.SoundBGM());
  ShowSwitch(sound, manager.SoundFX());
  const auto locale = static_cast<size_t>(Localization::GetLocale());
  // The marks start at locale 1: a locale of 1 lights mark 0, and 2 lights mark 1. A locale of 0,
  // or one beyond the marks, lights none.
  for (size_t i = 0; i < language.size(); ++i) language[i]->SetActive(i + 1 == locale);
  version->SetText(Format("v{0}({1})", BuildOptionDefine::version, manager.bundle));
  if (!icons.empty()) icons[0]->SetActive(true);
  // The login type completes the text key; without a login the line is left empty.
  account->SetText(manager.IsLogin() ? Localization::GetString("Option" + manager.loginType) : "");
  // Only a guest can link an account. OnClickLink asks again, so a call that does not come from
  // the button is held to the same rule.
  linkButton->SetInteractable(IsGuest());
}

void Option::OnClickMusic(bool isOn) {
  if (!AcceptTap()) return;
  GameManager::Singleton().SetSoundBGM(isOn);
  // Redraws from the stored setting rather than from `isOn`, so the switch shows what GameManager
  // holds.
  UpdateOption();
}

void Option::OnClickEffect(bool isOn) {
  if (!AcceptTap()) return;
  GameManager::Singleton().SetSoundFX(isOn);
  UpdateOption();
}

void Option::OnClickLanguage(int locale) {
  const auto chosen = static_cast<Localization::Locale>(locale);
  // Choosing the current language asks nothing and restarts nothing.
  if (!AcceptTap() || chosen == Localization::GetLocale()) return;
  // `chosen` is captured by value because the answer can come after this method has returned. The
  // language is set before the restart, so the game comes up again in the new one.
  COMessageBox::Ask("OptionLanguage", [chosen] {
    Localization::Singleton().SetLanguage(chosen);
    UIManager::Close();
    GameManager::Singleton().Restart();
  });
}

void Option::OnClickLink() {
  if (!IsGuest() || !AcceptTap()) return;
  // Set before Login is called, so that a result delivered during the call is accepted too.
  isLinking = true;
  SetBlock(true);
  GameServicesManager::Singleton().Login();
}

void Option::LinkResult(int result) {
  // Reads and clears the flag in one step. A second result, or one for a login started elsewhere,
  // leaves the screen and its block alone.
  if (!std::exchange(isLinking, false)) return;
  SetBlock(false);
  // A refused link is undone by logging out of the game services again. Other outcomes show no
  // message, only the redrawn account line and link button.
  if (result == LinkOutcome::kRefused) {
    GameServicesManager::Singleton().Logout();
    COMessageBox::Tell("msgAccount");
  }
  UpdateOption();
}

void Option::OnClickLogout() {
  if (!AcceptTap()) return;
  // A guest is asked a different question. The screen is blocked only once the player agrees, so
  // declining leaves it usable.
  COMessageBox::Ask(IsGuest() ? "msgLogout2" : "msgLogout", WhileAlive(this, [this] {
                      SetBlock(true);
                      GameManager::Singleton().AccountLogout();
                    }));
}

}  // namespace kv

/*
 * Keeps the lobby's top bar up to date and passes its buttons on to the screen stack. Each frame
 * it rereads the money and the post alarm from the models, so nothing has to tell it of a change.
 * Screens choose the visible panels by flags, and the taps that move between screens go through
 * Lobby or UIManager.
 */
#include "lobby/widgets/co_top_ui.h"

#include "battle/presentation/sound_container.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "lobby/home/lobby.h"
#include "lobby/stack/ui_manager.h"

namespace kv {
namespace {

// One shared bit is enough: Coin (2) against Coin and Ruby together (6) gives true.
bool HasAny(COTopUI::TButton flags, COTopUI::TButton wanted) {
  return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

bool IsCurrentScreenReady() {
  const UIBase* screen = UIManager::GetCurrentUI();
  return screen && !screen->IsBlock();
}

}  // namespace

KV_COMPONENT(COTopUI);

void COTopUI::Describe(Fields& fields) {
  fields.Reference("homePanel", homePanel);
  fields.Reference("moneyPanel", moneyPanel);
  fields.Reference("backPanel", backPanel);
  fields.Reference("userBG", userBG);
  fields.Reference("rubyText", rubyText);
  fields.Reference("coinText", coinText);
  fields.Reference("postAlarm", postAlarm);
  fields.Handler("OnClickBack", &COTopUI::OnClickBack);
  fields.Handler("OnClickHome", &COTopUI::OnClickHome);
  fields.Handler("OnClickPost", &COTopUI::OnClickPost);
  fields.Handler("OnClickMenu", &COTopUI::OnClickMenu);
  fields.Handler("OnClickPlusMoney", &COTopUI::OnClickPlusMoney);
  fields.Handler("OnClickHelp", &COTopUI::OnClickHelp);
  fields.Handler("OnClickChat", &COTopUI::OnClickChat);
  fields.Handler("OnClickOption", &COTopUI::OnClickOption);
}

void COTopUI::ActiveUITtile(TButton flags) {
  const bool isHome = HasAny(flags, TButton::Home);
  homePanel->SetActive(isHome);
  userBG->SetActive(isHome);
  // None hides all four panels, while Coin alone shows the money and back panels.
  backPanel->SetActive(!isHome && flags != TButton::None);
  moneyPanel->SetActive(HasAny(flags, TButton::Coin | TButton::Ruby));
}

void COTopUI::InActiveUITitle() { ActiveUITtile(TButton::Home | TButton::Coin | TButton::Ruby); }

void COTopUI::OnFrame() {
  const Info::My& my = Info::My::Singleton();
  rubyText->SetText(ToText(my.ruby, "N0"));
  coinText->SetText(ToText(my.coin, "N0"));
  postAlarm->SetActive(Info::Game::Singleton().postUnread > 0 || my.CheckAdTime());
}

void COTopUI::OnClickBack() {
  // The screen is asked first, so a tap on a blocked screen never reaches AcceptTap.
  if (IsCurrentScreenReady() && Lobby::AcceptTap()) UIManager::Close();
}

void COTopUI::OnClickHome() {
  if (Lobby::AcceptTap()) UIManager::BackLobby();
}

void COTopUI::OnClickPost() { Lobby::OpenOnTap(ScreenType::PostBox); }
void COTopUI::OnClickMenu() { Lobby::OpenOnTap(ScreenType::Option); }

void COTopUI::OnClickPlusMoney(int /*type*/) {
  const UIBase* top = UIManager::GetCurrentUITop();
  // Does nothing when the shop is already on top. The null test comes first so that with no screen
  // on top the shop still opens, even if FindUI gives null as well.
  if (!top || top != UIManager::FindUI(ScreenType::Shop)) Lobby::OpenOnTap(ScreenType::Shop);
}

void COTopUI::OnClickHelp() {
  if (IsCurrentScreenReady()) PlayButtonSound();
}

void COTopUI::OnClickChat() { PlayButtonSound(); }

}  // namespace kv

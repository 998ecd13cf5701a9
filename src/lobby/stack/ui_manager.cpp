/*
 * Keeps the open screens as groups of entries and decides who is covered, closed or brought back.
 * Entries name a screen by type while the objects sit in a separate cache, so an entry can outlive
 * its object; Open, Close and BackLobby first drop such entries. Open makes way, pushes the entry
 * and then notifies the screen. Close pops the entry before it notifies, so a screen that opens
 * another from its notification finds the stack already up to date.
 */
#include "lobby/stack/ui_manager.h"

#include <algorithm>
#include <array>
#include <map>

#include "app/game_manager.h"
#include "app/kept_component.h"
#include "engine/core/global_reset.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "lobby/home/lobby.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/stack/ui_blocker.h"

namespace kv {
namespace {

using Entry = UIManager::UIOpenInfo;
using Group = UIManager::Group;

constexpr std::string_view kLayoutFolder = "Prefabs/UI/";

// In the order of ScreenType.
constexpr std::array<std::string_view, 21> kScreenNames = {
    "COMessageBox",    "NoticePopup",           "Option",     "UserInfo",     "HeroList",
    "HeroInfo",        "UpgradePopup",          "Shop",       "ShopBuyPopup", "PostBox",
    "RewardBox",       "KorvanePass",           "TrophyRoad", "Ranking",      "COExitBox",
    "CORetryPopup",    "COItemUseMessagePopup", "COUnitList", "COPauseMenu",  "ModeSelect",
    "CharacterPreview"};

// The state that the static methods share.
struct Stack {
  std::vector<Group> groups;  // None is empty.
  std::map<ScreenType, Handle<UIBase>> screens;
  Handle<UIBlocker> blocker;
  Handle<Camera> uiCamera;
  int uiUID = 0;
  bool primeUIMode = false;
};

Handle<UIManager> instance;
Stack stack;
const GlobalReset kReset([] { stack = {}; });

// A screen's layout is part of the game itself, so the program cannot go on without it.
template <class T>
T* MakeHidden(std::string_view layoutName) {
  const std::string path = std::string(kLayoutFolder) += layoutName;
  const std::shared_ptr<Template> layout = GameManager::Load(path);
  GameObject* object = layout ? InstantiateRequired(*layout) : nullptr;
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) {
    const std::string fault = Resources::Fault<Template>(path);
    Runtime::Fail(fault.empty()
                      ? fmt::format("Can not find UIPrefab. check prefab name - {}", layoutName)
                      : fault);
  }
  // Reached with an object when only the component was missing; the caller then gets null and the
  // object stays hidden.
  if (object) object->SetActive(false);
  return component;
}

UIBase* ScreenOf(const Entry& entry) { return UIManager::FindUI(entry.uiType); }

// A scene can change without the stack being told, and takes its screens along.
void DropEntriesWithoutScreen() {
  for (Group& group : stack.groups) {
    std::erase_if(group, [](const Entry& entry) { return !ScreenOf(entry); });
  }
  // Comes second, since the loop above can empty a group, and the code elsewhere takes front() and
  // back() of a group unchecked.
  std::erase_if(stack.groups, [](const Group& group) { return group.empty(); });
}

// Besides the screen itself, any component of its object hears a notification that it has a
// handler of that name for.
void Notify(UIBase& screen, void (UIBase::*notification)(), std::string_view name) {
  (screen.*notification)();
  screen.Object().SendMessage(name);
}

void SendOpen(UIBase& screen, const UIParameters& parameters) {
  screen.SetActive(true);
  if (stack.primeUIMode) {
    screen.OpenPrime(parameters);
  } else {
    screen.Open(parameters);
  }
  screen.Object().SendMessage(stack.primeUIMode ? "OpenPrime" : "Open");
}

void SendClose(UIBase& screen) {
  if (stack.primeUIMode) {
    Notify(screen, &UIBase::ClosePrime, "ClosePrime");
  } else {
    Notify(screen, &UIBase::Close, "Close");
  }
}

void HideLobby() {
  if (Lobby* lobby = Lobby::Singleton()) lobby->lobbyUI->SetActive(false);
}

void RestoreLobby() {
  Lobby* lobby = Lobby::Singleton();
  if (!lobby) return;
  lobby->lobbyUI->SetActive(true);
  lobby->OnReturnLobby();
  lobby->topUI->InActiveUITitle();
}

// Takes the top entry off the stack, and its group too if that is then empty. Gives its screen.
UIBase& PopEntry() {
  // Refers to the cached screen, not to the entry, so it stays valid after the pop. The stack must
  // not be empty, and the top entry must still have its screen.
  UIBase& screen = *ScreenOf(stack.groups.back().back());
  stack.groups.back().pop_back();
  if (stack.groups.back().empty()) stack.groups.pop_back();
  return screen;
}

// Makes way for a popup over the top entry.
void StepBack() {
  UIBase& top = *UIManager::GetCurrentUITop();
  if (top.IsNonStacked()) {
    SendClose(PopEntry());
  } else {
    Notify(top, &UIBase::BackUI, "BackUI");
  }
}

// Makes way for a full screen. A non-stacked popup can only be the last of its group.
void CoverTopGroup() {
  // Walks the copy that GetCurrentUIList returns, because PopEntry shortens the real group on the
  // way. With nothing open the copy is empty and nothing happens.
  for (const Entry& entry : UIManager::GetCurrentUIList()) {
    UIBase& screen = *ScreenOf(entry);
    if (screen.IsNonStacked()) {
      SendClose(PopEntry());
    } else {
      Notify(screen, &UIBase::InActive, "InActive");
      screen.SetActive(false);
    }
  }
}

void BringBackTopGroup() {
  // True when a popup was opened straight over the lobby and a full screen then covered both:
  // opening that screen hid the lobby, so it has to return with the popup. Worked out before the
  // notifications, which may change the stack.
  const bool standsOverLobby = stack.groups.size() == 1 && UIManager::GetCurrentUI()->IsOverlaped();
  UIBase* previous = nullptr;
  for (const Entry& entry : UIManager::GetCurrentUIList()) {
    // Replays the order of opening, so that each screen but the last ends up behind its popup. For
    // a group A, B, C the calls are A Active, A BackUI, B Active, B BackUI, C Active.
    if (previous) Notify(*previous, &UIBase::BackUI, "BackUI");
    UIBase* screen = ScreenOf(entry);
    if (!screen) return;  // A notification has restarted the application.
    screen->SetActive(true);
    screen->Active(entry.uiOpenParameters);
    screen->Object().SendMessage("Active");
    previous = screen;
  }
  if (standsOverLobby) RestoreLobby();
}

}  // namespace

// The table must follow the order of the enum: Shop has the value 7 and so takes the eighth name.
// `at` throws for a value beyond the table.
std::string_view ScreenName(ScreenType type) { return kScreenNames.at(static_cast<size_t>(type)); }

UIManager& UIManager::Singleton() { return KeptComponent(instance, "UIManager"); }

UIBase* UIManager::Open(ScreenType type, UIParameters uiParameter) {
  // Counted even if the screen cannot be made. Close compares this number to learn whether a
  // notification has opened something.
  const int uid = ++stack.uiUID;
  // Must precede GetUI, which makes a lost screen anew: a stale entry of the same type would then
  // seem alive again.
  DropEntriesWithoutScreen();
  UIBase* screen = GetUI(type);
  if (!screen) return nullptr;

  if (!screen->IsOverlaped()) {
    CoverTopGroup();
    HideLobby();
  } else if (!IsZeroStackedUI()) {
    StepBack();
  }
  // The stack is asked again because StepBack may have closed a lone non-stacked popup and its
  // group with it. The new popup then starts a group of its own, as a full screen does in any
  // case.
  if (!screen->IsOverlaped() || IsZeroStackedUI()) stack.groups.emplace_back();
  // The entry keeps its own copy for Active. SendOpen is given the local one, which stays valid
  // even if the screen changes the stack while it opens.
  stack.groups.back().push_back({type, uiParameter, uid});
  SendOpen(*screen, uiParameter);
  return screen;
}

COMessageBox* UIManager::OpenMessageBox(MessageBoxType messageBoxType, std::string showText,
                                        Action okAction, Action cancelAction) {
  return Open<COMessageBox>(
      {messageBoxType, std::move(showText), std::move(okAction), std::move(cancelAction)});
}

void UIManager::Close() {
  DropEntriesWithoutScreen();
  if (IsZeroStackedUI()) return;

  // Both values are read before the pop and the notification, which can change them.
  const bool endsGroup = stack.groups.back().size() == 1;
  const int lastOpened = stack.uiUID;
  SendClose(PopEntry());
  if (stack.uiUID != lastOpened) return;  // It has opened another screen in its place.

  if (IsZeroStackedUI()) {
    RestoreLobby();
  } else if (endsGroup) {
    BringBackTopGroup();
  } else {
    UIBase& below = *GetCurrentUITop();
    below.SetActive(true);
    Notify(below, &UIBase::FrontUI, "FrontUI");
  }
}

void UIManager::BackLobby() {
  DropEntriesWithoutScreen();
  if (IsZeroStackedUI()) return;
  while (!IsZeroStackedUI()) {
    // Runs from the top down until the stack is empty, so a screen opened by a closing one is
    // closed as well.
    UIBase& screen = PopEntry();
    // Screens of covered groups were switched off; this one is active again before it hears that
    // it closes.
    screen.SetActive(true);
    SendClose(screen);
  }
  RestoreLobby();
}

void UIManager::CloseAllUI() {
  while (!IsZeroStackedUI()) Close();
}

UIBase* UIManager::FindUI(ScreenType type) {
  const auto found = stack.screens.find(type);
  return found != stack.screens.end() ? found->second.Get() : nullptr;
}

UIBase* UIManager::GetUI(ScreenType type) {
  if (UIBase* screen = FindUI(type)) return screen;
  UIBase* screen = MakeHidden<UIBase>(ScreenName(type));
  // Also overwrites a handle that no longer gives a screen. After a failure null is stored, so the
  // next call tries again.
  stack.screens[type] = screen;
  return screen;
}

UIBase* UIManager::GetCurrentUI() {
  return IsZeroStackedUI() ? nullptr : ScreenOf(stack.groups.back().front());
}

UIBase* UIManager::GetCurrentUITop() {
  return IsZeroStackedUI() ? nullptr : ScreenOf(stack.groups.back().back());
}

Group UIManager::GetCurrentUIList() { return IsZeroStackedUI() ? Group() : stack.groups.back(); }

std::optional<ScreenType> UIManager::GetCurrentUIType() {
  if (IsZeroStackedUI()) return std::nullopt;
  return stack.groups.back().front().uiType;
}

bool UIManager::IsZeroStackedUI() { return stack.groups.empty(); }

UIBlocker* UIManager::GetUIBlocker() {
  if (!stack.blocker) stack.blocker = MakeHidden<UIBlocker>("UIBlocker");
  return stack.blocker;
}

Camera* UIManager::UICamera() {
  // Looked up by name just when the handle is empty, so later calls skip the search of the scene.
  if (!stack.uiCamera) {
    const GameObject* object = Scene::Find("UICamera");
    stack.uiCamera = object ? object->GetComponent<Camera>() : nullptr;
  }
  return stack.uiCamera;
}

void UIManager::SetPrimeUIMode(bool on) { stack.primeUIMode = on; }

void UIManager::ReleaseAllUIResources() {
  stack.groups.clear();
  stack.screens.clear();
  stack.uiCamera = nullptr;
}

void UIManager::Dispose() {
  ReleaseAllUIResources();
  if (instance) instance->lobbyEnterUIList.clear();
  instance = nullptr;
}

bool UIManager::CheckBlockUI() {
  // Covers closed screens too, since they stay in the cache, and skips handles whose screen is
  // gone.
  return std::ranges::any_of(
      stack.screens, [](const auto& cached) { return cached.second && cached.second->IsBlock(); });
}

void UIManager::WaitBlurEffectAnimation(float time, Action endCallBack) {
  StartRoutine(BlockFor(time, std::move(endCallBack)));
}

Routine UIManager::BlockFor(float time, Action endCallBack) {
  uiBlock = true;
  co_await WaitSeconds(time);
  // Lifted before the callback runs, so that the callback can already close screens, which a block
  // would prevent.
  uiBlock = false;
  if (endCallBack) endCallBack();
}

Routine UIManager::WaitForOneFrame() { co_await NextFrame(); }

}  // namespace kv

/*
 * Shared behaviour of the screens: opening shows the object and registers a back-key action, and
 * closing hides it and removes that action. The back key and the close buttons meet in
 * OnClickClose, which goes through UIManager::Close, so the stack pops the entry before Close or
 * ClosePrime runs here.
 */
#include "lobby/stack/ui_base.h"

#include "battle/presentation/input_manager.h"
#include "battle/presentation/sound_container.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "lobby/home/lobby.h"
#include "lobby/stack/ui_blocker.h"
#include "lobby/stack/ui_manager.h"

namespace kv {

void UIBase::Describe(Fields& fields) { fields.Handler("OnClickClose", &UIBase::OnClickClose); }

void UIBase::OnCreated() {
  canvas = GetComponent<Canvas>();
  if (!canvas) canvas = Object().FindComponent<Canvas>("MainUI");
}

void UIBase::SetParent(RectTransform& parent) {
  Object().SetParent(&parent.Object(), Keep::LocalPose);
}

bool UIBase::IsBlock() const { return isBlock || UIManager::Singleton().IsUIManagerBlock(); }

void UIBase::SetBlock(bool block) {
  isBlock = block;
  UIBlocker* blocker = UIManager::GetUIBlocker();
  if (!blocker) return;
  if (block) {
    blocker->BlockActive(false);
  } else {
    blocker->BlockInactive();
  }
}

void UIBase::Open(const UIParameters&) { InputManager::AddEscapeAction(Show()); }
void UIBase::OpenPrime(const UIParameters&) { InputManager::AddPrimeEscapeAction(Show()); }

void UIBase::Close() {
  Hide();
  InputManager::RemoveEscapeAction();
}

void UIBase::ClosePrime() {
  Hide();
  InputManager::RemovePrimeEscapeAction();
}

// Gives the screen's action for the back key.
Action UIBase::Show() {
  // Screens are reused, so a callback left by an earlier opener must not run at the next close.
  callbackEscape = nullptr;
  SetActive(true);
  return WhileAlive(this, [this] { OnClickClose(); });
}

void UIBase::Hide() {
  SetActive(false);
  // Runs a copy, because the callback may open this screen again, and Show would then clear the
  // member in mid-call.
  if (const Action escape = callbackEscape) escape();
}

// Does nothing while blocked, so the back key cannot close a screen that waits.
void UIBase::OnClickClose() {
  if (!IsBlock()) UIManager::Close();
}

void UIBase::ShowTopBar(COTopUI::TButton flags) {
  if (canvas) canvas->SetWorldCamera(UIManager::UICamera());
  if (const Lobby* lobby = Lobby::Singleton()) lobby->topUI->ActiveUITtile(flags);
}

bool UIBase::AcceptTap() const {
  if (IsBlock()) return false;
  PlayButtonSound();
  return true;
}

// `action` is a copy, since it may open this screen again with other actions.
void UIBase::RunOrClose(Action action) {
  PlayButtonSound();
  if (action) {
    action();
  } else {
    OnClickClose();
  }
}

}  // namespace kv

// The base of every screen and popup. The screen stack tells it what happens to it through the
// notifications below.
//
//   class Shop final : public UIBase {
//    public:
//     static constexpr ScreenType kType = ScreenType::Shop;
//     Shop() : UIBase(Kind::FullScreen) {}
//     void Open(const UIParameters& uiParameter) override;  // UIBase::Open, ShowTopBar, fill.
//     void Describe(Fields& fields) override;               // UIBase::Describe, then its own.
#pragma once

#include <any>
#include <vector>

#include "app/screen_host.h"
#include "engine/core/component.h"
#include "lobby/stack/screen_type.h"
#include "lobby/widgets/co_top_ui.h"

namespace kv {

class Canvas;
class RectTransform;

// What the opener hands to a screen; each screen says what it expects.
using UIParameters = std::vector<std::any>;

// The parameter at `index`; a default T when there is none of exactly that type.
template <class T>
T UIParameter(const UIParameters& parameters, size_t index) {
  const T* value = index < parameters.size() ? std::any_cast<T>(&parameters[index]) : nullptr;
  return value ? *value : T();
}

class UIBase : public Component {
 public:
  // Run by Close, and cleared by Open.
  Action callbackEscape;

  bool IsActive() const { return Object().IsActiveSelf(); }
  // A popup shows over the current screen. A non-stacked one closes when anything opens over it.
  bool IsOverlaped() const { return kind != Kind::FullScreen; }
  bool IsNonStacked() const { return kind == Kind::NonStackedPopup; }
  void SetParent(RectTransform& parent);

  // A blocked screen waits for the server: its handlers do nothing, and the blocker is up.
  virtual bool IsBlock() const;
  virtual void SetBlock(bool block);

  // The screen has been opened or closed. An override calls the base.
  virtual void Open(const UIParameters& uiParameter);
  virtual void OpenPrime(const UIParameters& uiParameter);
  virtual void Close();
  virtual void ClosePrime();
  // A full screen has covered its group, or has uncovered it again.
  virtual void InActive() {}
  virtual void Active(const UIParameters& /*uiParameter*/) {}
  // A popup has opened over it, or has closed again.
  virtual void BackUI() {}
  virtual void FrontUI() {}

  // Reached by close buttons and the back key.
  virtual void OnClickClose();

  void Describe(Fields& fields) override;

 protected:
  enum class Kind { FullScreen, Popup, NonStackedPopup };

  static constexpr int kPopupSortingOrder = 100;

  explicit UIBase(Kind kind) : kind(kind) {}

  // Takes the canvas of its own object or of the child "MainUI". An override calls this first.
  void OnCreated() override;

  // What a full screen does when it comes to the front: points its canvas at the scene's UI camera
  // and sets the panels of the top bar.
  void ShowTopBar(COTopUI::TButton flags = COTopUI::TButton::Back);
  // How a button's handler opens: false while blocked, and otherwise true with the click sound.
  bool AcceptTap() const;
  // Plays the click and runs `action`, or closes the screen when there is none.
  void RunOrClose(Action action);

  Canvas* canvas = nullptr;

 private:
  Action Show();
  void Hide();

  Kind kind;
  bool isBlock = false;
};

}  // namespace kv

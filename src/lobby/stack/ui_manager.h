// The screen stack. Open screens form a stack of groups, each a full screen with the popups over
// it, and only the top group shows. A screen is made once per scene, from its layout, and reused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/stack/ui_base.h"

namespace kv {

class Camera;
class COMessageBox;
class UIBlocker;

class UIManager final : public Component {
 public:
  struct UIOpenInfo {
    ScreenType uiType{};
    UIParameters uiOpenParameters{};  // Handed back with Active whenever the group returns.
    int uid = 0;
  };
  using Group = std::vector<UIOpenInfo>;

  // The screens that the lobby opens again when it next starts.
  std::vector<UIOpenInfo> lobbyEnterUIList;

  static UIManager& Singleton();

  // Null, with an error logged, when the screen has no layout.
  static UIBase* Open(ScreenType type, UIParameters uiParameter = {});
  template <class T>
  static T* Open(UIParameters uiParameter = {}) {
    return dynamic_cast<T*>(Open(T::kType, std::move(uiParameter)));
  }
  // A button with an action leaves the box open; one without closes it.
  static COMessageBox* OpenMessageBox(MessageBoxType messageBoxType, std::string showText,
                                      Action okAction = {}, Action cancelAction = {});

  // Closes the top entry.
  static void Close();
  // Both close everything. BackLobby does so without bringing the groups below back in between.
  static void BackLobby();
  static void CloseAllUI();

  // The screen if this scene has made it, else null.
  static UIBase* FindUI(ScreenType type);
  template <class T>
  static T* FindUI() {
    return dynamic_cast<T*>(FindUI(T::kType));
  }
  // The same, but makes it, hidden, if need be.
  static UIBase* GetUI(ScreenType type);
  template <class T>
  static T* GetUI() {
    return dynamic_cast<T*>(GetUI(T::kType));
  }

  // The first and the last screen of the top group; null when nothing is open.
  static UIBase* GetCurrentUI();
  static UIBase* GetCurrentUITop();
  static Group GetCurrentUIList();
  static std::optional<ScreenType> GetCurrentUIType();
  static bool IsZeroStackedUI();

  // This scene's input blocker, made on first use, and the camera on its root "UICamera".
  static UIBlocker* GetUIBlocker();
  static Camera* UICamera();

  // In prime mode screens get OpenPrime and ClosePrime, and use the prime back-key stack.
  static void SetPrimeUIMode(bool on);

  // Forgets all screens without closing them: they go with their scene.
  static void ReleaseAllUIResources();
  // For a restart: also forgets what was to be opened again.
  static void Dispose();

  void QuickOpenWhenEnterLobbyScene(std::vector<UIOpenInfo> uiTypeArray) {
    lobbyEnterUIList = std::move(uiTypeArray);
  }

  // While set, every screen counts as blocked.
  bool IsUIManagerBlock() const { return uiBlock; }
  void SetUIManagerBlock(bool block) { uiBlock = block; }
  static bool CheckBlockUI();
  // Blocks every screen for `time` seconds, then runs `endCallBack`.
  void WaitBlurEffectAnimation(float time, Action endCallBack);
  static Routine WaitForOneFrame();

 private:
  Routine BlockFor(float time, Action endCallBack);

  bool uiBlock = false;
};

}  // namespace kv

// The curtain that closes over the lobby before a battle is loaded.
#pragma once

#include "app/screen_host.h"
#include "engine/core/component.h"

namespace kv {

class COSceneChangeAnimation final : public Component {
 public:
  // This scene's curtain, made on first use; null when its layout is missing.
  static COSceneChangeAnimation* Singleton();

  // Runs `endCallBack` once the screen is covered, or at once if there is no curtain. From now to
  // the next scene, touches, the back key and further calls do nothing.
  static void StartChange(Action endCallBack);
  static bool IsChanging();

 private:
  void OnDisabled() override;
};

}  // namespace kv

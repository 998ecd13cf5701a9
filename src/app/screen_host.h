// What the application and the battle need of the screen stack above them.
#pragma once

#include <functional>
#include <string>

#include "app/upward_interface.h"

namespace kv {

// What a button or the back key does. One that touches a component is wrapped in WhileAlive.
using Action = std::function<void()>;

enum class MessageBoxType { NONE = 0, OK = 1, OK_CANCLE = 2 };

class ScreenHost : public UpwardInterface<ScreenHost> {
 public:
  virtual ~ScreenHost() = default;

  // A button with an action leaves the box open; one without closes it.
  virtual void OpenMessageBox(MessageBoxType /*type*/, const std::string& /*text*/,
                              Action /*okAction*/ = {}, Action /*cancelAction*/ = {}) {}
  // The same box, but deaf to the back key.
  virtual void DemandAnswer(MessageBoxType /*type*/, const std::string& /*text*/,
                            Action /*okAction*/, Action /*cancelAction*/) {}
  virtual bool IsMessageBoxOpen() const { return false; }

  virtual void CloseTop() {}
  virtual void CloseAll() {}
  // Forgets this scene's screens, ahead of a scene change.
  virtual void ReleaseScreens() {}
  // The same, and whatever else the stack holds for this player.
  virtual void Dispose() {}

  // The title shows fatal messages in a panel of its own.
  virtual bool IsTitleUp() const { return false; }
  // Tells the options screen how the account link that it started has ended.
  virtual void ReportLink(int /*linkResult*/) {}
};

}  // namespace kv

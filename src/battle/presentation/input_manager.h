// The back key, handled in one place. A scene sets the base action, and each screen pushes its
// close action over that while it is open. A press runs the top action and never pops it.
#pragma once

#include <vector>

#include "app/screen_host.h"
#include "engine/core/component.h"

namespace kv {

// The stacks outlive scenes, so wrap an action that touches a component in WhileAlive. A null
// action makes the key do nothing while it is on top.
class InputManager final : public Component {
 public:
  static InputManager& Singleton();

  // The prime stack is for modal popups: while it holds anything, the normal one waits.
  static void AddPrimeEscapeAction(Action escape);
  static void RemovePrimeEscapeAction();

  static void AddEscapeAction(Action escape);
  // Neither removes the base action.
  static void RemoveEscapeAction();
  static void RemoveEscapeActionAll();
  // Runs the top of the normal stack.
  static void PeekEscapeAction();
  // Empties both stacks first.
  static void SetBaseEscape(Action escape, bool isPrime = false);
  static int GetActionCount();

  // Presses during a lock are lost.
  static void Lock() { Singleton().isLock = true; }
  // Safe while objects are being destroyed: it never makes the instance.
  static void Unlock();

 private:
  void OnFrame() override;

  std::vector<Action> primeStack;
  std::vector<Action> normalStack;
  bool isLock = false;
};

}  // namespace kv

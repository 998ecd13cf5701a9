/*
 * Keeps two stacks of actions for the back key and runs the top of one when the key goes down. The
 * static calls edit the stacks of the one kept instance, and OnFrame reads them. Whoever adds an
 * action must also remove it.
 */
#include "battle/presentation/input_manager.h"

#include <utility>

#include "app/kept_component.h"
#include "engine/input/input.h"

namespace kv {
namespace {

Handle<InputManager> instance;

void RunTop(const std::vector<Action>& stack) {
  if (stack.empty()) return;
  const Action top = stack.back();  // A copy, since the action usually pops itself.
  if (top) top();
}

}  // namespace

InputManager& InputManager::Singleton() { return KeptComponent(instance, "InputManager"); }

void InputManager::AddPrimeEscapeAction(Action escape) {
  Singleton().primeStack.push_back(std::move(escape));
}

void InputManager::RemovePrimeEscapeAction() {
  std::vector<Action>& stack = Singleton().primeStack;
  // One removal too many is ignored; pop_back on an empty vector is undefined.
  if (!stack.empty()) stack.pop_back();
}

void InputManager::AddEscapeAction(Action escape) {
  Singleton().normalStack.push_back(std::move(escape));
}

void InputManager::RemoveEscapeAction() {
  if (GetActionCount() > 1) Singleton().normalStack.pop_back();
}

void InputManager::RemoveEscapeActionAll() {
  Singleton().primeStack.clear();
  // The size test matters for an empty stack too: resize(1) would add a null action to it.
  if (GetActionCount() > 1) Singleton().normalStack.resize(1);
}

// Takes no notice of the lock or the prime stack.
void InputManager::PeekEscapeAction() { RunTop(Singleton().normalStack); }

void InputManager::SetBaseEscape(Action escape, bool isPrime) {
  InputManager& self = Singleton();
  self.primeStack.clear();
  self.normalStack.clear();
  (isPrime ? self.primeStack : self.normalStack).push_back(std::move(escape));
}

int InputManager::GetActionCount() { return static_cast<int>(Singleton().normalStack.size()); }

void InputManager::Unlock() {
  if (instance) instance->isLock = false;
}

void InputManager::OnFrame() {
  // The prime stack is chosen by whether it holds anything, so a null action on its top still
  // keeps the normal stack from running.
  if (!isLock && Input::KeyDown(Key::Escape)) RunTop(primeStack.empty() ? normalStack : primeStack);
}

}  // namespace kv

// The base of all agents: it owns a tree, and serves the loops and constants that every tree uses.
//
// Handlers are named for how they answer. "Is" tests give Success or Failure at once; "SetTrueWhen"
// waits give Running until their condition holds; "SetFalseWhen" watchers give Running until they
// fail; "While" decorators give Running for as long as their condition holds.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "ai/runtime/outline.h"

namespace kv {

class BehaviorTree;
class Bindings;

class VexAIBase {
 public:
  using Result = TreeResult;
  using enum TreeResult;

  VexAIBase();
  VexAIBase(const VexAIBase&) = delete;  // Its tree points at it.
  virtual ~VexAIBase();

  // Each class extends the table of its base.
  virtual const Bindings& GetBindings() const;

  // Serves an id that the table lacks.
  virtual Result Tick(const NodeOutline& node);
  virtual void Reset(const NodeOutline&) {}
  virtual void Process() { TickTree(); }
  // No tree has a priority selector, so no id is ever chosen.
  virtual int SelectTopPriority(std::span<const int>) {
    return static_cast<int>(BLUnitAI::ActionType::BeforeFirst);
  }

  void SetTree(std::unique_ptr<BehaviorTree> tree);
  Result TickTree();
  void ResetTree();

  Result TickStartLoopAction(const NodeOutline& node);
  Result TickEndLoopAction(const NodeOutline& node);
  Result TickWhileLoopDecorator(const NodeOutline& node);
  Result TickBooleanTrueAction() { return Success; }
  Result TickBooleanFalseAction() { return Failure; }
  Result TickAlwaysRunningAction() { return Running; }
  Result TickPrintfAction() { return Success; }  // Its text only labels the node.

 protected:
  static Result Test(bool holds) { return holds ? Success : Failure; }
  static Result SucceedWhen(bool holds) { return holds ? Success : Running; }
  static Result FailWhen(bool holds) { return holds ? Failure : Running; }

 private:
  bool* FindLoop(int key);

  // Whether each loop goes on, by key. All trees of the agent share them, and no reset clears them.
  std::vector<std::pair<int, bool>> whileLoopDic;
  std::unique_ptr<BehaviorTree> baseTree;
};

// Lets a costly test run on every sixth tick only. It counts ticks, never seconds.
class Cadence {
 public:
  TreeResult MakeDue() {
    skipped = kSkips;
    return TreeResult::Success;
  }

  bool IsDue() {
    if (skipped++ < kSkips) return false;
    skipped = 0;
    return true;
  }

 private:
  static constexpr int kSkips = 5;
  int skipped = 0;
};

}  // namespace kv

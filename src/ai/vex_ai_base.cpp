/*
 * Serves the loop and constant nodes that any tree may use, and passes ticks on to the tree that
 * the agent owns. StartLoop, EndLoop and WhileLoop meet only in whileLoopDic, where the flag under
 * a key says whether its loop goes on. StartLoop has to run first, because the decorator fails on
 * a key that it does not find.
 */
#include "ai/vex_ai_base.h"

#include "ai/runtime/behavior_tree.h"
#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

VexAIBase::VexAIBase() = default;
VexAIBase::~VexAIBase() = default;

const Bindings& VexAIBase::GetBindings() const {
  static const Bindings table = [] {
    using Agent = VexAIBase;
    Bindings bindings;
    KV_ACTION(StartLoop);
    KV_ACTION(EndLoop);
    KV_DECORATOR(WhileLoop);
    KV_ACTION(BooleanTrue);
    KV_ACTION(BooleanFalse);
    KV_ACTION(AlwaysRunning);
    KV_ACTION(Printf);
    return bindings;
  }();
  return table;
}

TreeResult VexAIBase::Tick(const NodeOutline& node) {
  if (BuildOptionDefine::useDebugLog) Log::Error("Tick: {}", BLUnitAI::ActionName(node.id));
  return Success;
}

void VexAIBase::SetTree(std::unique_ptr<BehaviorTree> tree) { baseTree = std::move(tree); }

TreeResult VexAIBase::TickTree() { return baseTree ? baseTree->Tick() : Failure; }

void VexAIBase::ResetTree() {
  if (baseTree) baseTree->Reset();
}

// A loop that has ended is raised again in its old entry, so a key never has two.
TreeResult VexAIBase::TickStartLoopAction(const NodeOutline& node) {
  if (bool* goesOn = FindLoop(node.loopKey)) {
    *goesOn = true;
  } else {
    whileLoopDic.emplace_back(node.loopKey, true);
  }
  return Success;
}

TreeResult VexAIBase::TickEndLoopAction(const NodeOutline& node) {
  if (bool* goesOn = FindLoop(node.loopKey)) *goesOn = false;
  return Success;
}

// For key 9969, StartLoop stores true and this gives Running; once EndLoop has stored false, the
// next tick here gives Success.
TreeResult VexAIBase::TickWhileLoopDecorator(const NodeOutline& node) {
  const bool* goesOn = FindLoop(node.loopKey);
  return goesOn ? SucceedWhen(!*goesOn) : Failure;
}

bool* VexAIBase::FindLoop(int key) {
  for (auto& [loopKey, goesOn] : whileLoopDic) {
    if (loopKey == key) return &goesOn;
  }
  return nullptr;
}

}  // namespace kv

#include "ai/runtime/behavior_tree.h"

#include "ai/vex_ai_base.h"
#include "engine/core/log.h"

namespace kv {
namespace {

using enum TreeResult;

size_t CountNodes(const NodeOutline& outline) {
  size_t count = 1;
  for (const NodeOutline& child : outline.children) count += CountNodes(child);
  return count;
}

}  // namespace

BehaviorTree::BehaviorTree(std::string_view name, const NodeOutline& outline, VexAIBase& agent)
    : name(name), agent(agent), bindings(agent.GetBindings()) {
  // Nodes point at each other, so the storage must never move.
  nodes.reserve(CountNodes(outline));
  AddChildren(nodes.emplace_back(&outline));
}

void BehaviorTree::AddChildren(Node& node) {
  const size_t first = nodes.size();
  for (const NodeOutline& child : node.outline->children) nodes.emplace_back(&child);
  node.children = std::span(nodes).subspan(first);
  for (Node& child : node.children) AddChildren(child);
}

TreeResult BehaviorTree::Tick() {
  ticking = true;
  const TreeResult result = Tick(nodes.front());
  ticking = false;
  if (resetRequested) Reset();
  return result;
}

void BehaviorTree::Reset() {
  resetRequested = ticking;
  if (!ticking) Reset(nodes.front());
}

// A node that ends starts afresh on its next tick.
inline TreeResult BehaviorTree::Tick(Node& node) {
  const TreeResult result = node.children.empty() ? Dispatch(node) : Run(node);
  node.fresh = false;
  if (result == Running) return Running;
  Reset(node);
  return (result == Success) != node.inverted ? Success : Failure;
}

TreeResult BehaviorTree::Run(Node& node) {
  switch (node.kind) {
    case NodeOutline::Kind::Sequence: return RunInOrder(node, Success);
    case NodeOutline::Kind::Selector: return RunInOrder(node, Failure);
    case NodeOutline::Kind::Parallel: return RunParallel(node);
    default: return RunDecorator(node);
  }
}

TreeResult BehaviorTree::RunInOrder(Node& node, TreeResult goOn) {
  while (node.index < node.children.size()) {
    Node& child = node.children[node.index];
    const TreeResult result = Tick(child);
    if (result != goOn) return result;
    ++node.index;
    if (child.yields) return Running;
  }
  return goOn;
}

TreeResult BehaviorTree::RunParallel(Node& node) {
  bool ended = false;
  size_t doneCount = 0;
  for (Node& child : node.children) {
    if (!child.done) {
      const TreeResult result = Tick(child);
      ended |= result == node.outline->endingResult;
      child.done = result != Running;
    }
    doneCount += child.done;
  }
  if (ended) return Failure;
  const size_t needed = node.outline->completion == Completion::All ? node.children.size() : 1;
  return doneCount >= needed ? Success : Running;
}

TreeResult BehaviorTree::RunDecorator(Node& node) {
  const TreeResult gate = Dispatch(node);
  if (gate == Failure) return Success;
  const TreeResult child = Tick(node.children.front());
  return gate == Success ? child : Running;
}

inline TreeResult BehaviorTree::Dispatch(Node& node) {
  const NodeOutline& outline = *node.outline;
  if (outline.id < 0 || outline.id >= BLUnitAI::kIdCount) [[unlikely]] {
    Log::Error("Tree evaluation error: Invalid ID: {}", outline.id);
    return Failure;
  }
  const Bindings::Slot& slot = bindings[outline.id];
  if (node.fresh && slot.init && slot.init(agent, outline) == Failure) return Failure;
  return slot.tick ? slot.tick(agent, outline) : agent.Tick(outline);
}

void BehaviorTree::Reset(Node& node) {
  node.fresh = true;
  node.index = 0;
  for (Node& child : node.children) {
    child.done = false;
    if (!child.fresh) Reset(child);
  }
}

}  // namespace kv

/*
 * Runs a behaviour tree over a flat array of nodes. The constructor lays the outline out in that
 * array, and Tick walks down from the root: Run picks the rule for a node's kind, and Dispatch
 * asks the agent. A running node keeps its place between ticks in its own fields, and Reset wipes
 * that place when the node ends or the tree is started over.
 */
#include "ai/runtime/behavior_tree.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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

// The compact node numbers its children in 16 bits, and counts them in 8.
bool FitsNode(const NodeOutline& outline) {
  return outline.children.size() <= std::numeric_limits<uint8_t>::max() &&
         std::ranges::all_of(outline.children, FitsNode);
}

}  // namespace

BehaviorTree::BehaviorTree(std::string_view name, const NodeOutline& outline, VexAIBase& agent)
    : name(name), agent(agent), bindings(agent.GetBindings()) {
  const size_t count = CountNodes(outline);
  // Tested before any node is built, since the casts to 16 and 8 bits further on would cut a
  // larger number short without a word.
  if (count > std::numeric_limits<uint16_t>::max() || !FitsNode(outline)) {
    // A tree that large is a fault in its outline, and would be walked wrongly.
    Log::Error("The behaviour tree {} is too large", name);
    std::abort();
  }
  nodes.reserve(count);
  nodes.emplace_back(&outline);
  AddChildren(0);
}

// Appends all children of a node before going down into any of them, so that siblings stand
// together. A root with children A and B, where A has a child C, is stored as root, A, B, C.
void BehaviorTree::AddChildren(size_t at) {
  const size_t first = nodes.size();
  nodes[at].firstChild = static_cast<uint16_t>(first);
  for (const NodeOutline& child : nodes[at].outline->children) nodes.emplace_back(&child);
  for (size_t child = first; child < first + nodes[at].childCount; ++child) AddChildren(child);
}

TreeResult BehaviorTree::Tick() {
  ticking = true;
  const TreeResult result = Tick(nodes.front());
  ticking = false;
  if (resetRequested) Reset();
  return result;
}

void BehaviorTree::Reset() {
  // During a tick this files the request; the call that Tick makes afterwards clears it again and
  // does the work. Resetting at once would wipe nodes that are still being run.
  resetRequested = ticking;
  if (!ticking) Reset(nodes.front());
}

// A node that ends starts afresh on its next tick.
inline TreeResult BehaviorTree::Tick(Node& node) {
  const TreeResult result = Run(node);
  // Cleared only after Run, because Dispatch reads it there to decide whether to call the slot's
  // init.
  node.fresh = false;
  if (result == Running) return Running;
  Reset(node);
  return (result == Success) != node.inverted ? Success : Failure;
}

inline TreeResult BehaviorTree::Run(Node& node) {
  switch (node.kind) {
    case NodeOutline::Kind::Action: return Dispatch(node);
    case NodeOutline::Kind::Sequence: return RunInOrder(node, Success);
    case NodeOutline::Kind::Selector: return RunInOrder(node, Failure);
    case NodeOutline::Kind::Parallel: return RunParallel(node);
    default: return RunDecorator(node);
  }
}

TreeResult BehaviorTree::RunInOrder(Node& node, TreeResult goOn) {
  const std::span<Node> children = Children(node);
  // The index outlives the tick, which is how a running child is resumed. It is 8 bits wide, so
  // 255 children are the most it can count past.
  while (node.index < children.size()) {
    Node& child = children[node.index];
    const TreeResult result = Tick(child);
    if (result != goOn) return result;
    ++node.index;
    // If the last child yields, the index is already past the end, and the next tick returns the
    // final result without asking a child.
    if (child.yields) return Running;
  }
  return goOn;
}

TreeResult BehaviorTree::RunParallel(Node& node) {
  const TreeResult endingResult = node.endsOnSuccess ? Success : Failure;
  bool ended = false;
  size_t doneCount = 0;
  for (Node& child : Children(node)) {
    if (!child.done) {
      const TreeResult result = Tick(child);
      ended |= result == endingResult;
      child.done = result != Running;
    }
    doneCount += child.done;
  }
  // Ending outranks completion: with Any, one child that is done and another that gives the ending
  // result still make a Failure.
  if (ended) return Failure;
  const size_t needed = node.anyCompletes ? 1 : node.childCount;
  return doneCount >= needed ? Success : Running;
}

TreeResult BehaviorTree::RunDecorator(Node& node) {
  const TreeResult gate = Dispatch(node);
  // A child cut off in mid-run is reset by the Tick that called this, as the decorator has now
  // ended.
  if (gate == Failure) return Success;
  const TreeResult child = Tick(nodes[node.firstChild]);
  return gate == Success ? child : Running;
}

inline TreeResult BehaviorTree::Dispatch(Node& node) {
  // 255 lies beyond the slots, so it must not reach the lookup. The Failure fails an action, but
  // ends a decorator with Success.
  if (node.id == Node::kNoId) [[unlikely]] {
    Log::Error("Tree evaluation error: Invalid ID: {}", node.outline->id);
    return Failure;
  }
  const Bindings::Slot& slot = bindings[node.id];
  if (node.fresh && slot.init && slot.init(agent, *node.outline) == Failure) return Failure;
  return slot.tick ? slot.tick(agent, *node.outline) : agent.Tick(*node.outline);
}

void BehaviorTree::Reset(Node& node) {
  node.fresh = true;
  node.index = 0;
  for (Node& child : Children(node)) {
    child.done = false;
    // A fresh child has no progress beneath it, so its whole branch can be skipped.
    if (!child.fresh) Reset(child);
  }
}

}  // namespace kv

/*
 * Builds outline nodes by value: each function fills in the fields that its kind of node needs and
 * leaves the others at their defaults. Calls nest, so a whole tree is one expression, and Not and
 * Yield alter the node they are given before passing it on.
 */
#include "ai/runtime/outline.h"

namespace kv {

std::string BLUnitAI::ActionName(int id) {
#define KV_NAME(name) \
  if (id == static_cast<int>(ActionType::name)) return #name;
  // Expands to one comparison for each action, so a decorator's number falls through: 125 comes
  // back as the text "125".
  KV_AI_ACTIONS(KV_NAME)
#undef KV_NAME
  return std::to_string(id);
}

namespace outlines {

// The node keeps only a view of the text, so the characters must outlive the outline, as a string
// literal's do.
NodeOutline Do(BLUnitAI::ActionType action, std::string_view text) {
  return {.id = static_cast<int>(action), .text = text};
}

NodeOutline Do(BLUnitAI::ActionType action, int loopKey) {
  return {.id = static_cast<int>(action), .loopKey = loopKey};
}

NodeOutline Sequence(std::vector<NodeOutline> children) {
  return {.kind = NodeOutline::Kind::Sequence, .children = std::move(children)};
}

NodeOutline Selector(std::vector<NodeOutline> children) {
  return {.kind = NodeOutline::Kind::Selector, .children = std::move(children)};
}

NodeOutline Parallel(std::vector<NodeOutline> children, Completion completion,
                     TreeResult endingResult) {
  return {.kind = NodeOutline::Kind::Parallel,
          .endingResult = endingResult,
          .completion = completion,
          .children = std::move(children)};
}

NodeOutline Decorator(DecoratorType decorator, NodeOutline child) {
  return Decorator(decorator, 0, std::move(child));
}

NodeOutline Decorator(DecoratorType decorator, int loopKey, NodeOutline child) {
  NodeOutline node{
      .kind = NodeOutline::Kind::Decorator, .id = static_cast<int>(decorator), .loopKey = loopKey};
  // Pushed rather than listed in braces, since an initializer list would copy the child with its
  // whole subtree.
  node.children.push_back(std::move(child));
  return node;
}

// The wrapper lets an inversion of the reference stack on one of the tree's own root.
NodeOutline Reference(const NodeOutline& tree) { return Sequence({tree}); }

NodeOutline Not(NodeOutline node) {
  // Toggled, not set, so a second Not undoes the first.
  node.inverted = !node.inverted;
  return node;
}

NodeOutline Yield(NodeOutline node) {
  node.yields = true;
  return node;
}

}  // namespace outlines
}  // namespace kv

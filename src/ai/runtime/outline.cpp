#include "ai/runtime/outline.h"

namespace kv {

std::string BLUnitAI::ActionName(int id) {
#define KV_NAME(name) \
  if (id == static_cast<int>(ActionType::name)) return #name;
  KV_AI_ACTIONS(KV_NAME)
#undef KV_NAME
  return std::to_string(id);
}

namespace outlines {

Outline Do(BLUnitAI::ActionType action, std::string_view text) {
  return {.id = static_cast<int>(action), .text = text};
}

Outline Do(BLUnitAI::ActionType action, int loopKey) {
  return {.id = static_cast<int>(action), .loopKey = loopKey};
}

Outline Sequence(std::vector<Outline> children) {
  return {.kind = Outline::Kind::Sequence, .children = std::move(children)};
}

Outline Selector(std::vector<Outline> children) {
  return {.kind = Outline::Kind::Selector, .children = std::move(children)};
}

Outline Parallel(std::vector<Outline> children, Completion completion, TreeResult endingResult) {
  return {.kind = Outline::Kind::Parallel,
          .endingResult = endingResult,
          .completion = completion,
          .children = std::move(children)};
}

Outline Decorator(DecoratorType decorator, Outline child) {
  return Decorator(decorator, 0, std::move(child));
}

Outline Decorator(DecoratorType decorator, int loopKey, Outline child) {
  Outline node{
      .kind = Outline::Kind::Decorator, .id = static_cast<int>(decorator), .loopKey = loopKey};
  node.children.push_back(std::move(child));
  return node;
}

// The wrapper lets an inversion of the reference stack on one of the tree's own root.
Outline Reference(const Outline& tree) { return Sequence({tree}); }

Outline Not(Outline node) {
  node.inverted = !node.inverted;
  return node;
}

Outline Yield(Outline node) {
  node.yields = true;
  return node;
}

}  // namespace outlines
}  // namespace kv

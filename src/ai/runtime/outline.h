// The design of a behaviour tree, as immutable data, and the words in which one is written.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/runtime/node_id.h"

namespace kv {

enum class TreeResult { Running, Success, Failure };

// When a parallel that no child has ended succeeds: once all its children are done, or any one.
enum class Completion { All, Any };

struct NodeOutline {
  enum class Kind : uint8_t { Action, Sequence, Selector, Parallel, Decorator };

  Kind kind = Kind::Action;
  int id = 0;
  std::string_view text;
  int loopKey = 0;
  bool inverted = false;
  bool yields = false;
  TreeResult endingResult = TreeResult::Failure;
  Completion completion = Completion::All;
  std::vector<NodeOutline> children;
};

namespace outlines {

using enum BLUnitAI::ActionType;
using DecoratorType = BLUnitAI::DecoratorType;

// Asks the agent.
NodeOutline Do(BLUnitAI::ActionType action, std::string_view text = {});
NodeOutline Do(BLUnitAI::ActionType action, int loopKey);

// Runs its children in order until one fails. A running child is resumed at the next tick, and
// those before it are not asked again.
NodeOutline Sequence(std::vector<NodeOutline> children);

// The same, until one succeeds.
NodeOutline Selector(std::vector<NodeOutline> children);

// Ticks every child that is not done. A child that gives the ending result makes it fail, after the
// others have had their tick; the other result marks that child done.
NodeOutline Parallel(std::vector<NodeOutline> children, Completion completion = Completion::All,
                     TreeResult endingResult = TreeResult::Failure);

// Asks the agent before each tick of its child. Running repeats the child, Success lets it run to
// its end once more, and Failure ends the decorator at once, with Success.
NodeOutline Decorator(DecoratorType decorator, NodeOutline child);
NodeOutline Decorator(DecoratorType decorator, int loopKey, NodeOutline child);

// Another tree, with a state of its own, on this tree's agent.
NodeOutline Reference(const NodeOutline& tree);

// Swaps Success and Failure. In a parallel, Not(Do(SetTrueWhen...)) is a watcher that ends it.
NodeOutline Not(NodeOutline node);

// In a sequence: after this child succeeds, the next one waits for the next tick.
NodeOutline Yield(NodeOutline node);

}  // namespace outlines
}  // namespace kv

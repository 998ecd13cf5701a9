// The design of a behaviour tree, as immutable data, and the words in which one is written.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "ai/runtime/node_id.h"

namespace kv {

enum class TreeResult { Running, Success, Failure };

// When a parallel that no child has ended succeeds: once all its children are done, or any one.
enum class Completion { All, Any };

struct Outline {
  enum class Kind { Action, Sequence, Selector, Parallel, Decorator };

  Kind kind = Kind::Action;
  int id = 0;
  std::string_view text;
  int loopKey = 0;
  bool inverted = false;
  bool yields = false;
  TreeResult endingResult = TreeResult::Failure;
  Completion completion = Completion::All;
  std::vector<Outline> children;
};

namespace outlines {

using enum BLUnitAI::ActionType;
using DecoratorType = BLUnitAI::DecoratorType;

// Asks the agent.
Outline Do(BLUnitAI::ActionType action, std::string_view text = {});
Outline Do(BLUnitAI::ActionType action, int loopKey);

// Runs its children in order until one fails. A running child is resumed at the next tick, and
// those before it are not asked again.
Outline Sequence(std::vector<Outline> children);

// The same, until one succeeds.
Outline Selector(std::vector<Outline> children);

// Ticks every child that is not done. A child that gives the ending result makes it fail, after the
// others have had their tick; the other result marks that child done.
Outline Parallel(std::vector<Outline> children, Completion completion = Completion::All,
                 TreeResult endingResult = TreeResult::Failure);

// Asks the agent before each tick of its child. Running repeats the child, Success lets it run to
// its end once more, and Failure ends the decorator at once, with Success.
Outline Decorator(DecoratorType decorator, Outline child);
Outline Decorator(DecoratorType decorator, int loopKey, Outline child);

// Another tree, with a state of its own, on this tree's agent.
Outline Reference(const Outline& tree);

// Swaps Success and Failure. In a parallel, Not(Do(SetTrueWhen...)) is a watcher that ends it.
Outline Not(Outline node);

// In a sequence: after this child succeeds, the next one waits for the next tick.
Outline Yield(Outline node);

}  // namespace outlines
}  // namespace kv

// One agent's progress through an outline. A tick allocates nothing.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ai/runtime/bindings.h"

namespace kv {

class BehaviorTree {
 public:
  // The outline and the agent outlive the tree.
  BehaviorTree(std::string_view name, const NodeOutline& outline, VexAIBase& agent);
  BehaviorTree(const BehaviorTree&) = delete;

  std::string_view Name() const { return name; }

  // After Success or Failure the next tick starts from the root again.
  TreeResult Tick();

  // Asked for during a tick, it waits for that tick's end.
  void Reset();

 private:
  // The outline's fields that every tick reads are copied beside the state, which keeps a tick to
  // one run through this array.
  struct Node {
    explicit Node(const NodeOutline* outline)
        : outline(outline),
          kind(outline->kind),
          inverted(outline->inverted),
          yields(outline->yields) {}

    const NodeOutline* outline;
    std::span<Node> children;
    NodeOutline::Kind kind;
    bool inverted;
    bool yields;
    uint8_t index = 0;  // A sequence's or selector's current child.
    bool fresh = true;  // Not ticked since it last ended or was reset.
    bool done = false;  // Finished within the present run of its parallel.
  };

  void AddChildren(Node& node);
  TreeResult Tick(Node& node);
  TreeResult Run(Node& node);
  TreeResult RunInOrder(Node& node, TreeResult goOn);
  TreeResult RunParallel(Node& node);
  TreeResult RunDecorator(Node& node);
  TreeResult Dispatch(Node& node);
  static void Reset(Node& node);

  std::string_view name;
  VexAIBase& agent;
  const Bindings& bindings;
  std::vector<Node> nodes;  // The root first.
  bool ticking = false;
  bool resetRequested = false;
};

}  // namespace kv

// One agent's progress through an outline. A tick allocates nothing.
#pragma once

#include <cstdint>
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
  // The outline's fields that every tick reads are copied beside the state, and a node takes a
  // quarter of a cache line: a tick runs through this array and seldom waits on memory.
  struct Node {
    static constexpr uint8_t kNoId = 255;  // A number that is no action's or decorator's.
    static_assert(BLUnitAI::kIdCount < kNoId);

    explicit Node(const NodeOutline* outline)
        : outline(outline),
          id(outline->id >= 0 && outline->id < BLUnitAI::kIdCount ? outline->id : kNoId),
          childCount(static_cast<uint8_t>(outline->children.size())),
          kind(outline->children.empty() ? NodeOutline::Kind::Action : outline->kind),
          inverted(outline->inverted),
          yields(outline->yields),
          endsOnSuccess(outline->endingResult == TreeResult::Success),
          anyCompletes(outline->completion == Completion::Any) {}

    const NodeOutline* outline;
    uint16_t firstChild = 0;  // In `nodes`; siblings stand side by side.
    uint8_t id;
    uint8_t childCount;
    // Set once: a node with no children is an action, whatever its outline says.
    NodeOutline::Kind kind : 3;
    bool inverted : 1;
    bool yields : 1;
    bool endsOnSuccess : 1;  // A parallel's ending result.
    bool anyCompletes : 1;   // A parallel's completion.
    // Written in every tick, so each has a byte of its own.
    uint8_t index = 0;  // A sequence's or selector's current child.
    bool fresh = true;  // Not ticked since it last ended or was reset.
    bool done = false;  // Finished within the present run of its parallel.
  };
  static_assert(sizeof(Node) == 16);

  std::span<Node> Children(const Node& node) {
    return {nodes.data() + node.firstChild, node.childCount};
  }
  void AddChildren(size_t at);
  TreeResult Tick(Node& node);
  TreeResult Run(Node& node);
  TreeResult RunInOrder(Node& node, TreeResult goOn);
  TreeResult RunParallel(Node& node);
  TreeResult RunDecorator(Node& node);
  TreeResult Dispatch(Node& node);
  void Reset(Node& node);

  std::string_view name;
  VexAIBase& agent;
  const Bindings& bindings;
  std::vector<Node> nodes;  // The root first.
  bool ticking = false;
  bool resetRequested = false;
};

}  // namespace kv

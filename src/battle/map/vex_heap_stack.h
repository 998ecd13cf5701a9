// The binary min-heap of the path search.
//
// No standard heap will do: a node's cost may change while it is held, without moving it, and the
// order in which ties come out decides which path is found.
#pragma once

#include <array>
#include <cstdint>

#include "battle/map/vex_point_int.h"

namespace kv {

class VexHeapStack {
 public:
  static constexpr int kMaxStackSize = 8192;

  enum class StackType : std::uint8_t { Invalid, Opened, Closed };

  // What the search knows of one tile.
  struct SingleNode {
    VexPointInt2 Tile() const { return {curX, curY}; }
    void Forget() {
      stackType = StackType::Invalid;
      parent = nullptr;
    }

    SingleNode* parent = nullptr;
    float costFromStart = 0;
    float costToEnd = 0;
    float totalCost = 0;  // the key
    StackType stackType = StackType::Invalid;
    std::uint8_t curX = 0;
    std::uint8_t curY = 0;
  };

  // A full heap drops the node.
  void Push(SingleNode& node);
  // The heap must not be empty.
  SingleNode& Pop();
  // Makes every held node untouched again.
  void EmptyTheStack();
  void Remove(const SingleNode& node);

  int GetStackedCount() const { return stackCount; }
  bool CheckNodeIsInStack(const SingleNode& node) const;
  bool CheckIndexNodeIsInStack(VexPointInt2 tile) const { return GetNode(tile) != nullptr; }
  SingleNode* GetNode(VexPointInt2 tile) const;

 private:
  // Used from index 1: the children of i are 2i and 2i + 1.
  std::array<SingleNode*, kMaxStackSize> stackList{};
  int stackCount = 0;
};

}  // namespace kv

/*
 * Holds pointers to nodes ordered by total cost, without owning them. Push lets a node rise from
 * the last place, and Pop fills the root's gap with the last node and lets that sink.
 */
#include "battle/map/vex_heap_stack.h"

#include <algorithm>
#include <span>

namespace kv {

void VexHeapStack::Push(SingleNode& node) {
  // Index 0 is unused, so a full heap holds 8191 nodes.
  if (stackCount >= kMaxStackSize - 1) return;
  int index = ++stackCount;
  for (; index > 1 && stackList[index / 2]->totalCost > node.totalCost; index /= 2) {
    stackList[index] = stackList[index / 2];
  }
  stackList[index] = &node;
}

VexHeapStack::SingleNode& VexHeapStack::Pop() {
  SingleNode& root = *stackList[1];
  SingleNode* sinking = stackList[stackCount--];
  int index = 1;
  for (int child = 2; child <= stackCount; child = 2 * index) {
    if (child < stackCount && stackList[child]->totalCost > stackList[child + 1]->totalCost) {
      ++child;
    }
    // Equal keys stop here as they do in Push; another comparison could change which of several
    // equal paths is found.
    if (sinking->totalCost <= stackList[child]->totalCost) break;
    stackList[index] = stackList[child];
    index = child;
  }
  stackList[index] = sinking;
  return root;
}

void VexHeapStack::EmptyTheStack() {
  // Popped nodes are no longer held and keep their state.
  for (; stackCount > 0; --stackCount) stackList[stackCount]->Forget();
}

void VexHeapStack::Remove(const SingleNode& node) {
  const std::span held = std::span(stackList).subspan(1, stackCount);
  const auto found = std::ranges::find(held, &node);
  if (found == held.end()) return;
  *found = held.back();
  --stackCount;
  // A sorted array is a valid heap.
  std::ranges::sort(held.first(stackCount), {}, &SingleNode::totalCost);
}

bool VexHeapStack::CheckNodeIsInStack(const SingleNode& node) const {
  // By address: another node for the same tile does not count.
  return GetNode(node.Tile()) == &node;
}

VexHeapStack::SingleNode* VexHeapStack::GetNode(VexPointInt2 tile) const {
  for (int index = 1; index <= stackCount; ++index) {
    if (stackList[index]->Tile() == tile) return stackList[index];
  }
  return nullptr;
}

}  // namespace kv

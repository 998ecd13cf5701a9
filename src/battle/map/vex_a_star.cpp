/*
 * Searches the grid with a weighted A*, thins the path it finds, and tests coarse straight lines
 * for obstacles. AStarSearchLayer hands each request to one lasting Search, whose nodes, heaps and
 * path buffers are reused. Run moves nodes from the open heap to the closed one while Expand
 * reaches their neighbours, until the goal is popped, the open heap is empty or the budget is
 * spent. TakePath then follows the parents back, and only a path that reached the goal goes
 * through Smooth.
 */
#include "battle/map/vex_a_star.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/map/vex_heap_stack.h"
#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_ray_trace.h"
#include "battle/map/vex_tile_util.h"

namespace kv::VexAStar {
namespace {

using Node = VexHeapStack::SingleNode;
using StackType = VexHeapStack::StackType;

constexpr float kEstimateWeight = 1.5f;
constexpr float kDiagonalCost = 1.414f;
constexpr int kBudgetPerTile = 40;
// The order decides between paths of equal cost.
constexpr std::array<VexPointInt2, 8> kNeighborTileList = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

float Distance(VexPointInt2 a, VexPointInt2 b) {
  const auto x = static_cast<float>(a.x - b.x);
  const auto y = static_cast<float>(a.y - b.y);
  return std::sqrt(x * x + y * y);
}

// The distance is cut to whole tiles and counts as at least 1: 5 gives 40 * 6 = 240 nodes, and a
// search that starts at its end gets 80. Corner to corner the grid gives 40 * 141 = 5640, below
// what a heap holds, so with both ends on the grid Push drops no node.
int NodeBudget(VexPointInt2 start, VexPointInt2 end) {
  return kBudgetPerTile * (std::max(static_cast<int>(Distance(start, end)), 1) + 1);
}

// True when one of the eight neighbours would lie off the grid, so a tile that fails this test can
// have all of them read unchecked.
bool IsOnEdge(VexPointInt2 tile) {
  return !VexTileMap::Contains(tile - VexPointInt2{1, 1}) ||
         !VexTileMap::Contains(tile + VexPointInt2{1, 1});
}

// The search and its buffers. Nothing that one search leaves behind affects the next.
class Search {
 public:
  Search() {
    for (int x = 0; x < VexTileMap::kTileColumnCount; ++x) {
      for (int y = 0; y < VexTileMap::kTileRowCount; ++y) {
        nodeMap[{x, y}].curX = static_cast<std::uint8_t>(x);
        nodeMap[{x, y}].curY = static_cast<std::uint8_t>(y);
      }
    }
    pathList.reserve(VexHeapStack::kMaxStackSize);
    smoothedList.reserve(VexHeapStack::kMaxStackSize);
  }

  std::span<const VexPointInt2> Run(VexPointInt2 start, VexPointInt2 goal, int layerMask) {
    openHeap.EmptyTheStack();
    closedHeap.EmptyTheStack();
    SelectLayers(layerMask);
    end = goal;
    budget = NodeBudget(start, end);

    Node* closestFromEndNode = &nodeMap[start];
    closestFromEndNode->parent = nullptr;
    CalculateTotalCost_Euclidean(start, end, *closestFromEndNode);
    Open(*closestFromEndNode);
    for (bool withinBudget = true; withinBudget && openHeap.GetStackedCount() > 0;) {
      Node& node = openHeap.Pop();
      if (node.costToEnd < closestFromEndNode->costToEnd) closestFromEndNode = &node;
      if (node.Tile() == end) {
        // The popped node is in neither heap now, so the next search could not forget it; TakePath
        // does.
        TakePath(node);
        return Smooth();
      }
      withinBudget = Expand(node);
      // Also done when the budget ran out in Expand, since a node left out of both heaps would not
      // be forgotten.
      node.stackType = StackType::Closed;
      closedHeap.Push(node);
    }
    TakePath(*closestFromEndNode);
    return pathList;
  }

 private:
  // Fetched anew for each search, because the Search can outlive a battle's manager. Without a
  // manager no layer is chosen and every tile counts as open.
  void SelectLayers(int layerMask) {
    layerCount = 0;
    VexTileMapManager* manager = VexTileMapManager::Singleton();
    if (!manager) return;
    for (const int layer : {VexTileMapManager::kLayerTerrainWall, VexTileMapManager::kLayerUnit,
                            VexTileMapManager::kLayerTempMap, VexTileMapManager::kLayerStructure}) {
      if ((layerMask & layer) != 0) mapLayers[layerCount++] = manager->GetTileMapByLayer(layer);
    }
  }

  bool IsLayerBlocked(VexPointInt2 tile) const {
    for (int index = 0; index < layerCount; ++index) {
      if ((*mapLayers[index])[tile] > 0) return true;
    }
    return false;
  }

  // Whether an obstacle, or the edge of the grid, touches the tile.
  bool CheckAround(VexPointInt2 tile) const {
    // The edge test must come first: it keeps the offsets from reading outside the layers.
    return IsOnEdge(tile) || std::ranges::any_of(kNeighborTileList, [&](VexPointInt2 offset) {
             return IsLayerBlocked(tile + offset);
           });
  }

  // One open side is enough: from (5, 5) to (6, 6) the step fails only if both (6, 5) and (5, 6)
  // are blocked. No diagonal step leaves an edge tile, though one may lead onto the edge.
  bool CanStepDiagonally(VexPointInt2 from, VexPointInt2 to) const {
    return !IsOnEdge(from) && !(IsLayerBlocked({to.x, from.y}) && IsLayerBlocked({from.x, to.y}));
  }

  // Changes the costs of a held node where it stands; the heap is not reordered, and nodes already
  // linked to this one keep their costs.
  void Link(Node& node, Node& parent, float stepCost) const {
    node.parent = &parent;
    CalculateTotalCost_EuclideanByParent(parent, end, node, stepCost);
  }

  void Open(Node& node, Node& parent, float stepCost) {
    Link(node, parent, stepCost);
    Open(node);
  }
  void Open(Node& node) {
    node.stackType = StackType::Opened;
    openHeap.Push(node);
  }

  // Reaches the node's neighbours. False once the budget is spent.
  bool Expand(Node& node) {
    for (const VexPointInt2 offset : kNeighborTileList) {
      const VexPointInt2 tile = node.Tile() + offset;
      if (!VexTileMap::Contains(tile)) continue;
      // Every node stays in its heap, so the next search forgets it with its parent: a node left
      // out would keep its parent, and a search starting there would follow it.
      if (openHeap.GetStackedCount() + closedHeap.GetStackedCount() > budget) return false;
      if (IsLayerBlocked(tile)) continue;
      const bool isDiagonal = offset.x != 0 && offset.y != 0;
      if (isDiagonal && !CanStepDiagonally(node.Tile(), tile)) continue;

      const float stepCost = isDiagonal ? kDiagonalCost : 1;
      Node& neighbor = nodeMap[tile];
      // A node seen for the first time is opened. One already held changes parent when this node
      // is nearer the start than its present parent; the step's length plays no part in that test.
      if (neighbor.stackType == StackType::Invalid) {
        Open(neighbor, node, stepCost);
      } else if (node.costFromStart < neighbor.costFromStart &&
                 node.costFromStart < neighbor.parent->costFromStart) {
        // The start, which has no parent, never passes the first test.
        Link(neighbor, node, stepCost);
      }
    }
    return true;
  }

  void TakePath(Node& last) {
    pathList.clear();
    for (Node* node = &last; node;) {
      pathList.push_back(node->Tile());
      // Read before Forget clears it.
      Node* parent = node->parent;
      node->Forget();
      node = parent;
    }
  }

  bool IsLineClear(VexPointInt2 from, VexPointInt2 to) const {
    bool isClear = true;
    VexTileRayTrace::Walk(from, to, [&](VexPointInt2 tile) { isClear &= !IsLayerBlocked(tile); });
    return isClear;
  }

  // Keeps both ends and the points beside obstacles. Units walk straight from point to point and
  // test no tiles, so the points between two kept ones also stay when that line is not clear.
  std::span<const VexPointInt2> Smooth() {
    smoothedList.assign(1, pathList.front());
    const auto start = pathList.end() - 1;
    auto lastKept = pathList.begin();
    for (auto point = lastKept + 1; point != pathList.end(); ++point) {
      if (point != start && !CheckAround(*point)) continue;
      const bool canSkip = point == lastKept + 1 || IsLineClear(*point, *lastKept);
      // With point 2 kept last and point 6 next, a clear line adds only 6, and a blocked one adds
      // 3, 4, 5 and 6.
      smoothedList.insert(smoothedList.end(), canSkip ? point : lastKept + 1, point + 1);
      lastKept = point;
    }
    // A search that starts at its end still gives two points, both the same tile.
    if (pathList.size() == 1) smoothedList.push_back(pathList.front());
    return smoothedList;
  }

  // The heaps and the parent links point into this map, so a Search must stay where it was built.
  BasicTileMap<Node> nodeMap;
  VexHeapStack openHeap;
  VexHeapStack closedHeap;
  std::vector<VexPointInt2> pathList;
  std::vector<VexPointInt2> smoothedList;
  std::array<const VexTileMap*, VexTileMapManager::kMaxLayerCount> mapLayers{};
  int layerCount = 0;
  VexPointInt2 end;
  int budget = 0;
};

}  // namespace

void CalculateTotalCost_Euclidean(VexPointInt2 /*start*/, VexPointInt2 end, Node& node) {
  node.costFromStart = 0;
  node.costToEnd = kEstimateWeight * Distance(node.Tile(), end);
  node.totalCost = node.costFromStart + node.costToEnd;
}

void CalculateTotalCost_EuclideanByParent(const Node& parent, VexPointInt2 end, Node& node,
                                          float cost) {
  node.costFromStart = parent.costFromStart + cost;
  node.costToEnd = kEstimateWeight * Distance(node.Tile(), end);
  node.totalCost = node.costFromStart + node.costToEnd;
}

void CalculateTotalCost(VexPointInt2 start, VexPointInt2 end, Node& node) {
  node.costFromStart = Distance(node.Tile(), start);
  node.costToEnd = Distance(node.Tile(), end);
  node.totalCost = node.costFromStart + node.costToEnd;
}

void CalculateTotalCostByParent(const Node& parent, VexPointInt2 end, Node& node) {
  node.costFromStart = parent.costFromStart + Distance(node.Tile(), parent.Tile());
  node.costToEnd = Distance(node.Tile(), end);
  node.totalCost = node.costFromStart + node.costToEnd;
}

std::span<const VexPointInt2> AStarSearchLayer(VexPointInt2 start, VexPointInt2 end,
                                               int layerMask) {
  static Search search;
  // The start indexes the node map at once, so it must be on the grid, but its own tile may be
  // blocked. An end off the grid is just never reached.
  if (!VexTileMap::Contains(start)) return {};
  return search.Run(start, end, layerMask);
}

// Takes one step per tile of the longer axis and tests both ends. For (0, 0) to (4, 2) the y error
// grows by 2 a step and moves the tile when it passes 4, which gives (0, 0), (1, 0), (2, 1), (3,
// 1), (4, 2). The side tiles of a diagonal move are not tested.
bool RayTest(VexPointInt2 from, VexPointInt2 to, int layerMask) {
  const VexPointInt2 span{std::abs(to.x - from.x), std::abs(to.y - from.y)};
  const int stepCount = std::max(span.x, span.y);
  const auto advance = [stepCount](int& error, int length, bool isBackward) {
    error += length;
    if (error <= stepCount) return 0;
    error -= stepCount;
    return isBackward ? -1 : 1;
  };

  VexPointInt2 error;
  VexPointInt2 tile = from;
  for (int step = 0; step <= stepCount; ++step) {
    tile.x += advance(error.x, span.x, to.x < from.x);
    tile.y += advance(error.y, span.y, to.y < from.y);
    if (VexTileUtil::IsLayerValuePositive(layerMask, tile)) return false;
  }
  return true;
}

}  // namespace kv::VexAStar

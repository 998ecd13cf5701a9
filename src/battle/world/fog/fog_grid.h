// The square of cells on which sight is worked out, and the obstacles that block it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/world/fog/revealer.h"

namespace kv {

class FogGrid {
 public:
  // x grows with the world's x, y with its z.
  using Cell = glm::ivec2;
  // One byte a cell, row by row.
  using Layer = std::vector<std::uint8_t>;

  static constexpr std::uint8_t kRevealed = 255;

  // `origin` is the world position of cell (0, 0).
  FogGrid(Vec3 origin, float worldSize, int cellsPerSide);

  Layer MakeLayer() const { return Layer(heights.size()); }
  size_t IndexOf(Cell cell) const { return cell.x + cell.y * size; }
  // The nearest cell, also for a position off the grid.
  Cell CellAt(Vec3 position) const;
  Vec3 PositionOf(Cell cell) const;

  // From 0 to 255. Any height above 0 blocks sight.
  void SetHeight(Cell cell, std::uint8_t height) {
    heights[IndexOf(cell)] = height;
    obstacleCounts.clear();
  }

  // Sets the cells that the revealer sees to kRevealed.
  void Reveal(Revealer& revealer, Layer& visible);
  // Each cell becomes the mean of the nine round it; the edge cells repeat beyond the edge.
  void Blur(const Layer& sharp, Layer& blurred);

  // Whether no cell from `from` up to, but not including, `to` is an obstacle.
  bool IsSightClear(Cell from, Cell to) const;
  // The same for an eye at `sightHeight`, which sees over whatever stays below the line to the
  // target's top plus `variance`. The line reaches the eye's height `outer` cells from the target.
  bool IsSightClearOver(Cell from, Cell to, float outer, int sightHeight, int variance) const;

 private:
  // The cells that a revealer may reach. `end` lies just beyond them.
  struct Area {
    Cell center;
    Cell begin;
    Cell end;
    int sqrRadius;
  };

  // The sight lines of one radius, worked out once. Their shape does not depend on where the eye
  // is, so a revealer only has to join the shadows of the obstacles near it, instead of walking a
  // line to every cell.
  struct Stencil {
    Stencil(int sqrRadius, float inner);

    int sqrRadius;
    float inner;
    // The targets of one row, which lie side by side.
    struct Row {
      Cell first;  // The offset of its leftmost target.
      int count;
      size_t index;  // Of its leftmost target.
    };

    std::vector<Cell> targets;  // Offsets from the eye, row by row.
    std::vector<Row> rows;
    std::vector<Cell> blockers;  // Offsets that some line passes, row by row.
    // The blockers of one row, from `begin` to `end`, lie from column `first` to `last`. The
    // blocker at each of those columns, or -1, starts at `columns` in `blockerAt`.
    struct BlockerRow {
      int y;
      int first;
      int last;
      size_t begin;
      size_t end;
      size_t columns;
    };
    std::vector<BlockerRow> blockerRows;
    std::vector<int> blockerAt;
    int reach = 0;  // The farthest blocker along either axis.
    size_t wordCount = 0;
    std::vector<std::uint64_t> shadows;  // For each blocker, one bit a target.
    // For each blocker, the first word of its shadow that has a bit set and the one past the last.
    // A shadow falls behind its blocker, so it covers only a few rows of targets.
    std::vector<std::pair<size_t, size_t>> shadowWords;
  };

  bool Contains(Cell cell) const;
  bool IsObstacle(Cell cell) const { return !Contains(cell) || heights[IndexOf(cell)] > 0; }
  Cell Round(Vec3 position) const;
  Area AreaOf(const Revealer& revealer) const;
  Area Clipped(Area area) const;
  const Stencil& StencilFor(int sqrRadius, float inner);
  void CountObstacles();
  // Whether the square of cells within `reach` of `center` lies on the grid and holds no obstacle.
  bool IsOpenAround(Cell center, int reach);
  // How many obstacles lie from `begin` up to, but not including, `end`; both on the grid.
  int ObstaclesIn(Cell begin, Cell end) const;

  void RevealDisc(const Area& area, Layer& visible) const;
  void RevealInSight(const Area& area, float inner, Layer& visible);
  void FillCache(Revealer& revealer) const;
  void RevealCache(const Revealer& revealer, Layer& visible) const;

  Vec3 origin;
  int size;
  float cellsPerUnit;
  Layer heights;
  std::vector<Stencil> stencils;
  std::vector<std::uint64_t> shadowed;  // Scratch.
  std::vector<std::uint16_t> columnSums;
  // Obstacles in each rectangle from cell (0, 0), one row and column wider than the grid. Made
  // again after a height changes. It spares an eye in the open, as about half of them are, its
  // blockers.
  std::vector<int> obstacleCounts;
  // One bit a cell, set for an obstacle, each row starting a new word. Made with obstacleCounts.
  std::vector<std::uint64_t> obstacleBits;
  size_t wordsPerRow;
};

}  // namespace kv

/*
 * Works out which cells of a square height grid the revealers see, and marks them in a layer.
 * Reveal picks the way by the revealer's `los`: a plain disc, a mask cached in the revealer, or a
 * stencil that knows beforehand which cells each obstacle would hide. Marks are only ever added,
 * so revealers may come in any order and share a layer. Blur then smooths a finished layer into a
 * second one. Stencils, obstacle tables and scratch buffers belong to the grid and are filled
 * during calls, so two threads must not reveal or blur on one grid together.
 */
#include "battle/world/fog/fog_grid.h"

#include <bit>
#include <map>

namespace kv {
namespace {

using Cell = FogGrid::Cell;

constexpr size_t kBitsPerWord = 64;

// Halves go to the even neighbour. The limit keeps later sums of a wild position in range.
int RoundToInt(float value) {
  // NaN and infinity fail the comparison as well and end at a limit, so the cast only meets values
  // that an int can hold.
  constexpr float kLimit = 1e6f;
  return std::abs(value) < kLimit ? static_cast<int>(std::rint(value))
                                  : static_cast<int>(std::copysign(kLimit, value));
}

int SqrCells(Cell offset) { return offset.x * offset.x + offset.y * offset.y; }

// Where the line to a cell starts, both as offsets from the eye.
Cell LineStart(Cell target, float inner) {
  // For the target (6, 8) and an `inner` of 5, the line starts at (3, 4).
  const Vec2 start = Normalized(Vec2(target)) * inner;
  return {RoundToInt(start.x), RoundToInt(start.y)};
}

// Asks `isClear` of each cell of the line before `to`, until one is not.
template <typename IsClear>
bool WalkLine(Cell from, Cell to, IsClear isClear) {
  // Bresenham's line in whole numbers. From (0, 0) to (3, 1) it asks of (0, 0), (1, 0) and (2, 1).
  // The end cell is not asked, and a line without length counts as clear.
  const Cell span = glm::abs(to - from);
  const Cell step = glm::sign(to - from);
  int error = span.x - span.y;
  for (Cell cell = from; cell != to;) {
    if (!isClear(cell)) return false;
    // Taken once for both tests, because the first may change `error`; a step can then move along
    // both axes.
    const int doubled = 2 * error;
    if (doubled > -span.y) {
      error -= span.y;
      cell.x += step.x;
    }
    if (doubled < span.x) {
      error += span.x;
      cell.y += step.y;
    }
  }
  return true;
}

// Goes row by row with x innermost. The stencil's rows and bit numbers depend on this order. An
// end at or before the beginning visits nothing.
template <typename Visit>
void ForEachCell(Cell begin, Cell end, Visit visit) {
  for (int y = begin.y; y < end.y; ++y) {
    for (int x = begin.x; x < end.x; ++x) visit(Cell(x, y));
  }
}

// Whether no bit from `begin` up to, but not including, `end` is set.
bool IsClearOfBits(const std::vector<std::uint64_t>& bits, size_t begin, size_t end) {
  for (size_t word = begin / kBitsPerWord; word * kBitsPerWord < end; ++word) {
    std::uint64_t mask = ~std::uint64_t{0};
    // The masks cut off the bits outside the range in its first and last word. From 70 up to 75,
    // the first leaves bit 6 and above of word 1, the second bits 0 to 10, and together they leave
    // 6 to 10.
    if (word == begin / kBitsPerWord) mask &= mask << begin % kBitsPerWord;
    if ((word + 1) * kBitsPerWord > end)
      mask &= ~std::uint64_t{0} >> ((word + 1) * kBitsPerWord - end);
    if ((bits[word] & mask) != 0) return false;
  }
  return true;
}

bool IsWithin(Cell cell, Cell begin, Cell end) {
  return cell.x >= begin.x && cell.x < end.x && cell.y >= begin.y && cell.y < end.y;
}

}  // namespace

// Numbers the cells of a disc as targets, then records for each cell that a sight line passes
// which targets lie behind it. That costs one walk per target here, so that RevealInSight can
// later join whole words of bits. Offsets are from the eye, which makes a stencil fit any
// position.
FogGrid::Stencil::Stencil(int sqrRadius, float inner) : sqrRadius(sqrRadius), inner(inner) {
  const int radius = static_cast<int>(std::sqrt(sqrRadius));
  ForEachCell(Cell(-radius), Cell(radius + 1), [&](Cell offset) {
    if (SqrCells(offset) >= sqrRadius) return;
    // A row of a disc has no gaps, so its first cell, its length and the number of its first
    // target describe it. A squared radius of 5 gives rows of 1, 3, 5, 3 and 1 cells.
    if (rows.empty() || rows.back().first.y != offset.y) {
      rows.push_back({offset, 0, targets.size()});
    }
    ++rows.back().count;
    targets.push_back(offset);
  });
  wordCount = (targets.size() + kBitsPerWord - 1) / kBitsPerWord;

  // The key has the row first, so that the loop over the map meets the blockers row by row, in
  // rising columns.
  std::map<std::pair<int, int>, std::vector<std::uint64_t>> shadowByRowAndColumn;
  for (size_t index = 0; index < targets.size(); ++index) {
    WalkLine(LineStart(targets[index], inner), targets[index], [&](Cell passed) {
      auto& shadow =
          shadowByRowAndColumn.try_emplace({passed.y, passed.x}, wordCount).first->second;
      // With an `inner` of 0, the target (2, 0) sets its bit at (0, 0) and (1, 0): an obstacle on
      // either hides it.
      shadow[index / kBitsPerWord] |= std::uint64_t{1} << index % kBitsPerWord;
      return true;
    });
  }
  for (const auto& [place, shadow] : shadowByRowAndColumn) {
    if (blockerRows.empty() || blockerRows.back().y != place.first) {
      blockerRows.push_back({place.first, place.second, place.second, blockers.size(), 0});
    }
    blockerRows.back().last = place.second;
    blockerRows.back().end = blockers.size() + 1;
    blockers.emplace_back(place.second, place.first);
    // The farthest blocker along either axis; IsOpenAround checks a square of this size round the
    // eye.
    reach = std::max({reach, std::abs(place.first), std::abs(place.second)});
    shadows.insert(shadows.end(), shadow.begin(), shadow.end());
    const auto isSet = [](std::uint64_t word) { return word != 0; };
    const auto first = std::ranges::find_if(shadow, isSet);
    const auto last = std::ranges::find_if(shadow.rbegin(), shadow.rend(), isSet).base();
    // The span from the first to the last word with a bit set, so that casting a shadow can skip
    // the empty ends.
    shadowWords.emplace_back(first - shadow.begin(), std::max(first, last) - shadow.begin());
  }
  // A direct table from column to blocker, with -1 where no line passes. In a row from -3 to 2,
  // the blocker in column -1 is found at entry 2.
  for (BlockerRow& row : blockerRows) {
    row.columns = blockerAt.size();
    blockerAt.resize(blockerAt.size() + (row.last - row.first + 1), -1);
    for (size_t blocker = row.begin; blocker < row.end; ++blocker) {
      blockerAt[row.columns + (blockers[blocker].x - row.first)] = static_cast<int>(blocker);
    }
  }
}

// Heights start at 0, which is no obstacle. The column sums have one more entry at each end, for
// the borders in Blur.
FogGrid::FogGrid(Vec3 origin, float worldSize, int cellsPerSide)
    : origin(origin),
      size(cellsPerSide),
      cellsPerUnit(static_cast<float>(cellsPerSide) / worldSize),
      heights(static_cast<size_t>(size) * size),
      columnSums(size + 2),
      wordsPerRow((size + kBitsPerWord - 1) / kBitsPerWord) {}

bool FogGrid::Contains(Cell cell) const { return IsWithin(cell, Cell(0), Cell(size)); }

Cell FogGrid::Round(Vec3 position) const {
  return {RoundToInt(position.x * cellsPerUnit), RoundToInt(position.z * cellsPerUnit)};
}

// A position off the map gets the nearest edge cell. World z becomes the cell's y.
Cell FogGrid::CellAt(Vec3 position) const {
  return glm::clamp(Round(position - origin), 0, size - 1);
}

Vec3 FogGrid::PositionOf(Cell cell) const {
  return origin + Vec3(cell.x, 0, cell.y) / cellsPerUnit;
}

// The square may hang over the edge of the grid while the centre is held on it. At 2 cells per
// unit, an outer radius of 3 gives a squared radius of 36 cells.
FogGrid::Area FogGrid::AreaOf(const Revealer& revealer) const {
  const Vec3 local = revealer.pos - origin;
  const float outer = revealer.outer;
  return {CellAt(revealer.pos), Round(local - outer), Round(local + outer),
          RoundToInt(outer * outer * cellsPerUnit * cellsPerUnit)};
}

// The end is exclusive and may equal `size`. An area wholly off the grid shrinks to nothing.
FogGrid::Area FogGrid::Clipped(Area area) const {
  area.begin = glm::clamp(area.begin, 0, size);
  area.end = glm::clamp(area.end, 0, size);
  return area;
}

void FogGrid::Reveal(Revealer& revealer, Layer& visible) {
  Area area = Clipped(AreaOf(revealer));
  switch (revealer.los) {
    case Revealer::LOSChecks::None: return RevealDisc(area, visible);
    case Revealer::LOSChecks::OnlyOnce:
      // A filled cache is used as it is, even if the revealer has moved or heights have changed,
      // until its buffer is emptied.
      if (revealer.cachedBuffer.empty()) FillCache(revealer);
      return RevealCache(revealer, visible);
    case Revealer::LOSChecks::Fast: return RevealInSight(area, revealer.inner, visible);
    case Revealer::LOSChecks::EveryUpdate:
      RevealInSight(area, revealer.inner, visible);
      const int sqrInner =
          RoundToInt(revealer.inner * revealer.inner * cellsPerUnit * cellsPerUnit);
      // The inner disc shows whatever stands in the way. At least 1 keeps the eye's own cell in
      // it, and the outer radius caps it.
      area.sqrRadius = std::min(area.sqrRadius, std::max(sqrInner, 1));
      return RevealDisc(area, visible);
  }
}

void FogGrid::RevealDisc(const Area& area, Layer& visible) const {
  ForEachCell(area.begin, area.end, [&](Cell cell) {
    if (SqrCells(cell - area.center) < area.sqrRadius) visible[IndexOf(cell)] = kRevealed;
  });
}

// Revealers with the same squared radius and exactly the same `inner` share a stencil; the first
// to ask pays for building it.
const FogGrid::Stencil& FogGrid::StencilFor(int sqrRadius, float inner) {
  for (const Stencil& stencil : stencils) {
    if (stencil.sqrRadius == sqrRadius && stencil.inner == inner) return stencil;
  }
  return stencils.emplace_back(sqrRadius, inner);
}

// First joins the shadows of the obstacles near the eye into `shadowed`, one bit per target, then
// marks the targets whose bit stayed clear.
void FogGrid::RevealInSight(const Area& area, float inner, Layer& visible) {
  const Stencil& stencil = StencilFor(area.sqrRadius, inner);
  const size_t wordCount = stencil.wordCount;
  shadowed.assign(wordCount, 0);
  // An eye with no obstacle near it casts no shadow.
  if (!IsOpenAround(area.center, stencil.reach)) {
    const auto castShadow = [&](size_t blocker) {
      const std::uint64_t* shadow = &stencil.shadows[blocker * wordCount];
      const auto [begin, end] = stencil.shadowWords[blocker];
      for (size_t word = begin; word < end; ++word) shadowed[word] |= shadow[word];
    };
    for (const Stencil::BlockerRow& row : stencil.blockerRows) {
      const Cell first = area.center + Cell(row.first, row.y);
      const Cell last = area.center + Cell(row.last, row.y);
      // If both ends of the row are on the grid, so is all between them. Otherwise its blockers
      // are asked one at a time, since the bit row cannot be indexed outside the grid.
      if (!Contains(first) || !Contains(last)) {
        for (size_t blocker = row.begin; blocker < row.end; ++blocker) {
          if (IsObstacle(area.center + stencil.blockers[blocker])) castShadow(blocker);
        }
        continue;
      }
      // On the grid, only the row's obstacles are visited; the shadows join in any order.
      const std::uint64_t* bits = &obstacleBits[first.y * wordsPerRow];
      for (size_t word = first.x / kBitsPerWord; word <= last.x / kBitsPerWord; ++word) {
        std::uint64_t obstacles = bits[word];
        // Cuts the words to the row's columns: from 60 to 70, word 0 keeps bits 60 to 63 and word
        // 1 bits 0 to 6.
        if (word == first.x / kBitsPerWord)
          obstacles &= ~std::uint64_t{0} << first.x % kBitsPerWord;
        if (word == last.x / kBitsPerWord) {
          obstacles &= ~std::uint64_t{0} >> (kBitsPerWord - 1 - last.x % kBitsPerWord);
        }
        // Each round takes the lowest set bit and then clears it, so the loop runs once per
        // obstacle.
        for (; obstacles != 0; obstacles &= obstacles - 1) {
          const int x = static_cast<int>(word * kBitsPerWord) + std::countr_zero(obstacles);
          const int blocker = stencil.blockerAt[row.columns + (x - first.x)];
          if (blocker >= 0) castShadow(blocker);
        }
      }
    }
  }

  for (const Stencil::Row& row : stencil.rows) {
    const Cell first = area.center + row.first;
    if (first.y < area.begin.y || first.y >= area.end.y) continue;
    const int begin = std::max(first.x, area.begin.x);
    const int end = std::min(first.x + row.count, area.end.x);
    if (begin >= end) continue;
    std::uint8_t* cells = &visible[IndexOf({0, first.y})];
    // Most rows lie wholly in sight, and are filled at once.
    const size_t firstIndex = row.index + (begin - first.x);
    if (IsClearOfBits(shadowed, firstIndex, firstIndex + (end - begin))) {
      std::fill(cells + begin, cells + end, kRevealed);
      continue;
    }
    // Without a branch: an unshadowed cell takes every bit, which is kRevealed, and a shadowed
    // one none.
    static_assert(kRevealed == 0xFF);
    for (int x = begin; x < end; ++x) {
      const size_t index = row.index + (x - first.x);
      const auto bit =
          static_cast<std::uint8_t>(shadowed[index / kBitsPerWord] >> index % kBitsPerWord & 1);
      cells[x] |= static_cast<std::uint8_t>(bit - 1);
    }
  }
}

// Each entry counts the obstacles at smaller x and smaller y. The extra row and column of zeros
// spare the sums a case for the border.
void FogGrid::CountObstacles() {
  const int side = size + 1;
  obstacleCounts.assign(static_cast<size_t>(side) * side, 0);
  obstacleBits.assign(wordsPerRow * size, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool isObstacle = heights[IndexOf({x, y})] > 0;
      obstacleCounts[(x + 1) + (y + 1) * side] =
          obstacleCounts[x + (y + 1) * side] + obstacleCounts[(x + 1) + y * side] -
          obstacleCounts[x + y * side] + (isObstacle ? 1 : 0);
      if (isObstacle) {
        obstacleBits[y * wordsPerRow + x / kBitsPerWord] |= std::uint64_t{1} << x % kBitsPerWord;
      }
    }
  }
}

// The tables are built from the heights when the counts are empty, so heights must be in place by
// then. A square that leaves the grid gives false even without obstacles, which only sends the
// caller the longer way.
bool FogGrid::IsOpenAround(Cell center, int reach) {
  if (obstacleCounts.empty()) CountObstacles();
  const Cell begin = center - reach;
  const Cell end = center + reach + 1;
  if (!Contains(begin) || end.x > size || end.y > size) return false;
  return ObstaclesIn(begin, end) == 0;
}

// The corner below and left of the range is taken off twice, with both strips, and so added back
// once.
int FogGrid::ObstaclesIn(Cell begin, Cell end) const {
  const int side = size + 1;
  return obstacleCounts[end.x + end.y * side] - obstacleCounts[begin.x + end.y * side] -
         obstacleCounts[end.x + begin.y * side] + obstacleCounts[begin.x + begin.y * side];
}

// The buffer covers the whole square, with parts off the grid left at 0, so that a cached corner
// may be negative.
void FogGrid::FillCache(Revealer& revealer) const {
  const Area whole = AreaOf(revealer);
  // Rounding can make the two spans differ; the larger is used for both. A negative span counts as
  // 0.
  const int side = std::max({whole.end.x - whole.begin.x, whole.end.y - whole.begin.y, 0});
  revealer.cachedSize = side;
  revealer.cachedX = whole.begin.x;
  revealer.cachedY = whole.begin.y;
  revealer.cachedBuffer.assign(static_cast<size_t>(side) * side, 0);

  const Area area = Clipped(whole);
  ForEachCell(area.begin, area.end, [&](Cell cell) {
    const Cell offset = cell - area.center;
    if (SqrCells(offset) >= area.sqrRadius) return;
    if (!IsSightClear(area.center + LineStart(offset, revealer.inner), cell)) return;
    const Cell place = cell - whole.begin;
    revealer.cachedBuffer[place.x + place.y * side] = kRevealed;
  });
}

void FogGrid::RevealCache(const Revealer& revealer, Layer& visible) const {
  const Cell corner(revealer.cachedX, revealer.cachedY);
  const Cell begin = glm::clamp(corner, 0, size);
  const Cell end = glm::clamp(corner + revealer.cachedSize, 0, size);
  // With no columns on the grid there is no cell whose address could be taken below.
  if (begin.x == end.x) return;
  for (int y = begin.y; y < end.y; ++y) {
    // With the corner at x = -3 and a size of 10, copying starts at cached column 3 and covers 7
    // cells.
    const std::uint8_t* cached =
        &revealer.cachedBuffer[(begin.x - corner.x) + (y - corner.y) * revealer.cachedSize];
    std::uint8_t* row = &visible[IndexOf({begin.x, y})];
    std::transform(cached, cached + (end.x - begin.x), row, row, std::bit_or());
  }
}

// The mean of 3 x 3 cells, with border cells repeated outwards. A lone 255 away from the border
// gives 28 in nine cells. The layers must be two different ones, because each row still reads the
// sharp row before it.
void FogGrid::Blur(const Layer& sharp, Layer& blurred) {
  const int side = size;
  std::uint16_t* sums = columnSums.data() + 1;
  for (int y = 0; y < side; ++y) {
    const std::uint8_t* below = &sharp[IndexOf({0, std::max(y - 1, 0)})];
    const std::uint8_t* row = &sharp[IndexOf({0, y})];
    const std::uint8_t* above = &sharp[IndexOf({0, std::min(y + 1, side - 1)})];
    // Each column sum serves three results. Nine cells of 255 make 2295, well within 16 bits.
    for (int x = 0; x < side; ++x) sums[x] = below[x] + row[x] + above[x];
    sums[-1] = sums[0];
    sums[side] = sums[side - 1];

    std::uint8_t* result = &blurred[IndexOf({0, y})];
    for (int x = 0; x < side; ++x) {
      result[x] = static_cast<std::uint16_t>(sums[x - 1] + sums[x] + sums[x + 1]) / 9;
    }
  }
}

// The end cell is not tested, so an obstacle can itself be seen while it hides what lies behind.
bool FogGrid::IsSightClear(Cell from, Cell to) const {
  return WalkLine(from, to, [this](Cell cell) { return !IsObstacle(cell); });
}

bool FogGrid::IsSightClearOver(Cell from, Cell to, float outer, int sightHeight,
                               int variance) const {
  if (!Contains(from) || !Contains(to)) return false;
  return WalkLine(from, to, [&](Cell cell) {
    // The line rises from the target's height towards `sightHeight` at `outer` cells away. With
    // heights 2 and 10 and an `outer` of 8, it is at 6 four cells from the target, and a
    // `variance` of 1 lets heights up to 7 pass.
    const float lineHeight = Lerp(heights[IndexOf(to)], static_cast<float>(sightHeight),
                                  Length(Vec2(to - cell)) / outer);
    return heights[IndexOf(cell)] <= lineHeight + static_cast<float>(variance);
  });
}

}  // namespace kv

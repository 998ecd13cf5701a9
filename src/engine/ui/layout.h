// Components that place their children, or size their own object. They act once a frame, after the
// place hooks, and skip inactive children. With no window they wait for Rebuild, unless the engine
// was asked to place all the same.
#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace kv {

// A place within a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// As fractions from the bottom left.
Vec2 AlignmentPoint(Align align);
void DescribeAlignment(Fields& fields, Align& align);

// The sides of an object that take the length of what it holds.
enum class FitSize { None, Width, Height, Both };

void DescribeFitSize(Fields& fields, FitSize& fit);
void ApplyFitSize(RectTransform& rect, FitSize fit, Vec2 contentSize);

class LayoutController {
 public:
  // Lays out an object and its descendants now, for code that needs their sizes at once.
  static void Rebuild(GameObject& root);
  static void RebuildAll();

 protected:
  ~LayoutController() = default;

  // Only a listed controller is visited each frame.
  void List(GameObject& object);
  void Unlist();

  // The first pass runs from parents to children, the second from children to parents.
  virtual void PrepareLayout() {}
  virtual void FinishLayout() {}

 private:
  static void Run(const std::vector<LayoutController*>& outermostFirst);
};

class LayoutGroup : public UiElement, public LayoutController {
 public:
  const Insets& Padding() const { return padding; }
  void SetPadding(Insets newPadding) { padding = newPadding; }

  void Describe(Fields& fields) override;

 protected:
  std::vector<RectTransform*> Items() const;
  Vec2 InnerSize() const { return GetRect().Size() - padding.Total(); }
  Vec2 Alignment() const;  // As fractions from the top left.

  // Fits the object to a block of items, and gives the block's top left corner. This and `Place`
  // measure right and down from the object's top left corner.
  Vec2 FitAround(Vec2 blockSize);
  static void Place(RectTransform& item, Vec2 corner, Vec2 size);

 private:
  void OnEnabled() override { List(Object()); }
  void OnDisabled() override { Unlist(); }

  Insets padding;
  Align align = Align::TopLeft;
  FitSize fit = FitSize::None;
};

// Cells of one size, row by row. With neither `columns` nor `rows`, a row holds as many as fit.
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 size) { cellSize = size; }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 gap) { spacing = gap; }

  void Describe(Fields& fields) override;

 private:
  void PrepareLayout() override;
  int ColumnsFor(int itemCount) const;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;
  int rows = 0;
};

// Items of their own sizes, one after another.
class LineLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  void PrepareLayout() override;
  void FinishLayout() override;

  int axis;
  float spacing = 0;
  bool stretch = false;  // Items take the full breadth of the line.
};

class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

}  // namespace kv

/*
 * Sizes and places the children of layout groups in two passes over a list of controllers. Run
 * calls PrepareLayout from the outermost inward, so that parents can set sizes their children
 * depend on, then FinishLayout from the innermost outward, so that parents can wrap finished
 * children. Rebuild does this for one subtree, RebuildAll for the controllers that List has
 * registered. Positions are worked out downward from the top left, and Place turns them into
 * anchored ones.
 */
#include "engine/ui/layout.h"

#include "engine/core/fields.h"

namespace kv {
namespace {

struct Listing {
  LayoutController* controller;
  GameObject* object;
  int depth = 0;
};

// Holds plain pointers, so a controller must be unlisted before it or its object goes away.
std::vector<Listing> listings;

int DepthOf(const GameObject& object) {
  return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

KV_COMPONENT(GridLayoutGroup);
KV_COMPONENT(RowLayout);
KV_COMPONENT(ColumnLayout);

// Relies on Align running row by row from the top left. Right is number 5: column 2 and row 1 give
// (1, 0.5), with y pointing up.
Vec2 AlignmentPoint(Align align) {
  const int place = static_cast<int>(align);
  return Vec2(place % 3, 2 - place / 3) * 0.5f;
}

void DescribeAlignment(Fields& fields, Align& align) {
  fields.Enum("align", align,
              {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom",
               "BottomRight"});
}

void DescribeFitSize(Fields& fields, FitSize& fit) {
  fields.Enum("fit", fit, {"None", "Width", "Height", "Both"});
}

void ApplyFitSize(RectTransform& rect, FitSize fit, Vec2 contentSize) {
  if (fit == FitSize::Width || fit == FitSize::Both) rect.SetWidth(contentSize.x);
  if (fit == FitSize::Height || fit == FitSize::Both) rect.SetHeight(contentSize.y);
}

void LayoutController::Rebuild(GameObject& root) {
  std::vector<LayoutController*> controllers;
  // Run needs parents before their children, and here that order is the one in which the
  // components are returned.
  for (Component* component : root.GetComponentsInChildren<Component>()) {
    auto* controller = dynamic_cast<LayoutController*>(component);
    if (controller && component->IsEnabled()) controllers.push_back(controller);
  }
  Run(controllers);
}

void LayoutController::RebuildAll() {
  // Worked out afresh each time, because objects may have been given new parents. The sort is
  // skipped while the order still holds.
  for (Listing& listing : listings) listing.depth = DepthOf(*listing.object);
  if (!std::ranges::is_sorted(listings, {}, &Listing::depth))
    std::ranges::stable_sort(listings, {}, &Listing::depth);

  std::vector<LayoutController*> controllers;
  controllers.reserve(listings.size());
  for (const Listing& listing : listings) controllers.push_back(listing.controller);
  Run(controllers);
}

void LayoutController::List(GameObject& object) { listings.push_back({this, &object}); }

void LayoutController::Unlist() {
  std::erase_if(listings, [this](const Listing& listing) { return listing.controller == this; });
}

void LayoutController::Run(const std::vector<LayoutController*>& outermostFirst) {
  for (LayoutController* controller : outermostFirst) controller->PrepareLayout();
  for (size_t i = outermostFirst.size(); i-- > 0;) outermostFirst[i]->FinishLayout();
}

void LayoutGroup::Describe(Fields& fields) {
  // Stays empty if no padding is given, which leaves the present value alone.
  std::optional<Vec4> sides;
  fields.Value("padding", sides);
  if (sides) padding = Insets::From(*sides);
  DescribeAlignment(fields, align);
  DescribeFitSize(fields, fit);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (GameObject* child : Object().Children()) {
    // A child awaiting destruction is still in the list and would otherwise leave a gap.
    if (child->IsActiveSelf() && !child->IsAwaitingDestruction())
      items.push_back(&RectTransform::Of(*child));
  }
  return items;
}

Vec2 LayoutGroup::Alignment() const {
  const Vec2 point = AlignmentPoint(align);
  // Turned over to count downward, as the corners passed to Place do: TopRight gives (1, 0).
  return {point.x, 1 - point.y};
}

Vec2 LayoutGroup::FitAround(Vec2 blockSize) {
  // Must come before InnerSize is read, since it may resize the group. With an inner width of 300,
  // a block of 200 and a left padding of 10, centring starts the block at 60.
  ApplyFitSize(GetRect(), fit, blockSize + padding.Total());
  return Vec2(padding.left, padding.top) + (InnerSize() - blockSize) * Alignment();
}

void LayoutGroup::Place(RectTransform& item, Vec2 corner, Vec2 size) {
  item.SetAnchors({0, 1}, {0, 1});
  item.SetSizeDelta(size);
  // Converts the top left corner, counted downward, to the pivot's position with y up. Corner (10,
  // 20), size (100, 40) and a central pivot give (60, -40).
  item.SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * item.Pivot());
}

void GridLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Value("cellSize", cellSize);
  fields.Value("spacing", spacing);
  fields.Value("columns", columns);
  fields.Value("rows", rows);
}

// Done on the way in, since cells have a fixed size whatever their content; nested layouts then
// find theirs already set.
void GridLayoutGroup::PrepareLayout() {
  const std::vector<RectTransform*> items = Items();
  const int count = static_cast<int>(items.size());
  const int perRow = std::max(ColumnsFor(count), 1);
  const Vec2 step = cellSize + spacing;
  const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
  // The last cell in a line has no spacing after it: three cells of 50 with a spacing of 10 take
  // 170. An empty grid counts as zero rather than minus the spacing.
  const Vec2 corner = FitAround(count > 0 ? cells * step - spacing : Vec2(0));
  for (int i = 0; i < count; ++i)
    Place(*items[i], corner + Vec2(i % perRow, i / perRow) * step, cellSize);
}

int GridLayoutGroup::ColumnsFor(int itemCount) const {
  if (columns > 0) return columns;
  if (rows > 0) return (itemCount + rows - 1) / rows;
  // Adding one spacing makes up for the one the last cell lacks: a width of 170 holds three cells
  // of 50 spaced by 10. The 0.01 absorbs rounding when the fit is exact. A width too small for one
  // cell can give 0, which PrepareLayout raises to 1.
  return ToInt((InnerSize().x + spacing.x + 0.01f) / (cellSize.x + spacing.x));
}

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Value("spacing", spacing);
  fields.Value("stretch", stretch);
}

// The breadth comes first, because the height of a wrapped text follows from it.
void LineLayout::PrepareLayout() {
  if (!stretch) return;
  for (RectTransform* item : Items()) {
    Vec2 size = item->Size();
    size[1 - axis] = InnerSize()[1 - axis];
    item->SetSize(size);
  }
}

// Nested layouts have finished by now, so the items' sizes can be added up along the axis; the
// largest one sets the breadth.
void LineLayout::FinishLayout() {
  const std::vector<RectTransform*> items = Items();
  const int across = 1 - axis;
  Vec2 block(0);
  for (const RectTransform* item : items) {
    block[axis] += item->Size()[axis] + (item == items.front() ? 0 : spacing);
    block[across] = std::max(block[across], item->Size()[across]);
  }
  Vec2 pen = FitAround(block);
  for (RectTransform* item : items) {
    const Vec2 size = item->Size();
    Vec2 corner = pen;
    // FitAround aligns the block within the group; this aligns a narrower item within the block.
    corner[across] += (block[across] - size[across]) * Alignment()[across];
    Place(*item, corner, size);
    pen[axis] += size[axis] + spacing;
  }
}

}  // namespace kv

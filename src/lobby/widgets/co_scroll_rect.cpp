/*
 * Fills the view with a fixed set of items and, as the content moves, carries items from one end
 * to the other instead of making new ones. OnCreated makes them, OnFirstFrame takes their placing
 * over from the grid, and OnFixedStep compares the content's offset with firstDataIndex. The front
 * of objectList shows entry firstDataIndex, and the rest follow in order.
 */
#include "lobby/widgets/co_scroll_rect.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/ui/layout.h"

namespace kv {
namespace {

constexpr int kSpareItems = 2;
constexpr int kMostMovesPerStep = 1000;

}  // namespace

KV_COMPONENT(COScrollRect);

void COScrollRect::Describe(Fields& fields) {
  ScrollRect::Describe(fields);
  fields.Resource("itemPrefab", itemPrefab);
}

void COScrollRect::OnCreated() {
  if (!itemPrefab) return Log::Error("you must set item prefab on ScrollRect");
  gridLayout = Content() ? Content()->GetComponent<GridLayoutGroup>() : nullptr;
  if (gridLayout) itemSize = gridLayout->CellSize() + gridLayout->Spacing();
  // A missing content or grid leaves itemSize at zero and ends here too, before anything divides
  // by it. The list then stays empty, which the other methods test for.
  if (itemSize.y <= 0) return Log::Error("{} needs a grid on its content", Object().Path());

  // The spare items cover rows cut by the view's edges. With a view 500 high and rows of 120, four
  // fit whole, but at offset 119 the view reaches to 619 and touches rows 0 to 5, six in all.
  const int objectCount = ToInt(Viewport().Height() / itemSize.y) + kSpareItems;
  for (int i = 0; i < objectCount; ++i) {
    if (!MakeItem()) return Log::Error("scroll item prefab has illegal component");
  }
}

bool COScrollRect::MakeItem() {
  const GameObject* object = Instantiate(*itemPrefab, &Content()->Object());
  auto* item = object ? object->GetComponent<COBaseScrollItem>() : nullptr;
  if (!item) return false;

  item->parent = this;
  // Looks up the list's own callback at the click, so it may be set after the items are made.
  item->clickCallBack = [this](int slot) {
    if (clickCallBack) clickCallBack(slot);
  };
  item->GetRect().SetAnchors({0, 1}, {0, 1});
  item->GetRect().SetPivot({0, 1});
  item->GetRect().SetSize(gridLayout->CellSize());
  item->Initialize();
  objectList.push_back(item);
  return true;
}

// From here on the list places its items itself.
void COScrollRect::OnFirstFrame() {
  if (objectList.empty()) return;
  gridLayout->SetEnabled(false);
  SetItemDataCount(itemDataCount);
  for (COBaseScrollItem* item : objectList) item->SavePosition();
}

void COScrollRect::SetItemDataCount(int count) {
  itemDataCount = count;
  if (objectList.empty()) return;
  StopMovement();
  Content()->SetHeight(static_cast<float>(count) * itemSize.y);
  Content()->SetAnchoredPosition({Content()->AnchoredPosition().x, 0});

  firstDataIndex = 0;
  int dataIndex = 0;
  for (COBaseScrollItem* item : objectList) {
    item->Reset();
    Show(*item, dataIndex++);
  }
}

void COScrollRect::OnFixedStep() {
  if (objectList.empty()) return;
  const int objectCount = static_cast<int>(objectList.size());
  // With 20 entries and 6 items the first entry stays within 0 to 14, even while the content is
  // pulled past an end.
  const int wantedFirst = std::clamp(ToInt(Content()->AnchoredPosition().y / itemSize.y), 0,
                                     std::max(itemDataCount - objectCount, 0));

  for (int moves = 0; moves < kMostMovesPerStep && firstDataIndex != wantedFirst; ++moves) {
    if (firstDataIndex < wantedFirst) {
      objectList.push_back(objectList.front());
      objectList.pop_front();
      // With entries 3 to 8 on six items, the front item goes to the bottom as entry 9, and
      // firstDataIndex becomes 4.
      Show(*objectList.back(), firstDataIndex++ + objectCount);
    } else {
      objectList.push_front(objectList.back());
      objectList.pop_back();
      Show(*objectList.front(), --firstDataIndex);
    }
  }
}

void COScrollRect::Show(COBaseScrollItem& item, int dataIndex) {
  item.GetRect().SetAnchoredPosition({0, -static_cast<float>(dataIndex) * itemSize.y});
  item.SetActive(dataIndex < itemDataCount);
  if (dataIndex < itemDataCount) item.UpdateData(dataIndex);
}

}  // namespace kv

// A vertical list that makes only as many items as fit its view, and reuses them as it scrolls.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/ui/controls/scroll_rect.h"

namespace kv {

class COScrollRect;
class GridLayoutGroup;
class Template;

class COBaseScrollItem : public UiElement {
 public:
  COScrollRect* parent = nullptr;
  std::function<void(int)> clickCallBack;

  virtual void Initialize() {}
  // Shows the entry `dataIndex` of the list's data.
  virtual void UpdateData(int /*dataIndex*/) {}
  virtual void SavePosition() {}
  virtual void Reset() {}
};

// The content hangs from its top edge, and carries the grid that gives the items' size.
class COScrollRect final : public ScrollRect {
 public:
  std::function<void(int)> clickCallBack;

  // Scrolls back to the top.
  void SetItemDataCount(int count);

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnEnabled() override { SetItemDataCount(itemDataCount); }
  void OnFirstFrame() override;
  void OnFixedStep() override;

  bool MakeItem();
  void Show(COBaseScrollItem& item, int dataIndex);

  std::shared_ptr<Template> itemPrefab;
  std::deque<COBaseScrollItem*> objectList;  // From the top down.
  GridLayoutGroup* gridLayout = nullptr;
  Vec2 itemSize{0};
  int itemDataCount = 0;
  int firstDataIndex = 0;
};

}  // namespace kv

// Backgrounds that move with a scroll view.
#pragma once

#include <array>

#include "engine/ui/ui_element.h"

namespace kv {

class ScrollRect;

// A wide picture that follows a horizontal scroll view.
class UIScrollBG final : public UiElement {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float ratio = 1;                // The share of the picture's way that a whole scroll covers.
  bool rePos = false;             // Starts with the rest of the way behind it.
  Handle<ScrollRect> scrollRect;  // By default, that on its parent's parent.
  Vec2 origPos{0};
  Vec2 targetPos{0};
};

// Two stacked pictures that seem to go on for ever, up and down.
class InfinityScrollImage final : public UiElement {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;

  std::array<RectTransform*, 2> imageArray{};
  bool isUpSide = false;
};

}  // namespace kv

// A toggle that recolours up to three graphics, and reports its place among its siblings.
#pragma once

#include <array>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphic.h"

namespace kv {

class ZunToggle final : public Toggle {
 public:
  using ToggleStatEvent = Event<int, bool>;

  ToggleStatEvent onChangeToggleStat;  // The sibling index and the new state.

  void Describe(Fields& fields) override;

 private:
  struct Tint {
    Handle<Graphic> graphic;
    Color selected;
    Color deselected;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnPreLayout() override { Report(); }

  void OnChanged();
  void Report();

  std::array<Tint, 3> tints;
  int changeTransformIndex = 0;
};

}  // namespace kv

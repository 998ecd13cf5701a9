// An arrow at the hero's feet that points the way a skill button is dragged.
#pragma once

#include "engine/core/component.h"

namespace kv {

class VexDirectionSkillTouch final : public Component {
 public:
  bool Show() const { return show; }
  void SetShow(bool value);

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnLateFrame() override;

  GameObject* directionPrefab = nullptr;
  bool show = false;
};

}  // namespace kv

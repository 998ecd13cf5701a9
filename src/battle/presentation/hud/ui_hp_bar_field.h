// The health field that floats over a unit. A hero's also shows name, level, experience and shield.
#pragma once

#include "battle/presentation/hud/number_label.h"
#include "engine/core/component.h"

namespace kv {

class Image;
class UnitEntity;

namespace ProgressBar {

class UIHpBarField final : public Component {
 public:
  // Leaves the field hidden.
  void Init(UnitEntity& entity);
  // Shows the field, with no animation: it is there in the frame its unit appears.
  void SetAppear() { SetActive(true); }
  void UpdatePosition();

  void Describe(Fields& fields) override;

 private:
  void OnPlace() override;

  void ShowBars();

  Image* bar1 = nullptr;  // The life of a Blue unit.
  Image* bar2 = nullptr;  // The life of any other.
  Image* shieldBar = nullptr;
  Image* expBar = nullptr;
  NumberLabel level;
  Text* unitName = nullptr;

  Handle<UnitEntity> unitEntity;
  Image* hpBar = nullptr;
  float damageUIAdjustmentY = 0;  // How far the top of the unit is above where it is hit.
  float hp = 1;                   // The life and experience fractions last shown.
  float mp = 0;
};

}  // namespace ProgressBar
}  // namespace kv

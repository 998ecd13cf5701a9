/*
 * Adds recolouring and a report of the sibling index to Toggle. Report runs before layout as well
 * as on a change, so listeners to onChangeToggleStat must bear being told the same state again.
 */
#include "lobby/widgets/zun_toggle.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"

namespace kv {

KV_COMPONENT(ZunToggle);

void ZunToggle::Describe(Fields& fields) {
  Toggle::Describe(fields);
  fields.Reference("extraChangeGraphic", tints[0].graphic);
  fields.Value("selectedColor", tints[0].selected);
  fields.Value("deselectedColor", tints[0].deselected);
  fields.Reference("extraChangeGraphic2", tints[1].graphic);
  fields.Value("selectedColor2", tints[1].selected);
  fields.Value("deselectedColor2", tints[1].deselected);
  fields.Reference("extraChangeGraphic3", tints[2].graphic);
  fields.Value("selectedColor3", tints[2].selected);
  fields.Value("deselectedColor3", tints[2].deselected);
}

void ZunToggle::OnCreated() {
  Toggle::OnCreated();
  onValueChanged.Add([this](bool) { OnChanged(); });
}

void ZunToggle::OnEnabled() {
  Toggle::OnEnabled();
  // Read only on enabling, so a toggle moved among its siblings while enabled goes on reporting
  // its old place.
  changeTransformIndex = Object().SiblingIndex();
}

void ZunToggle::OnChanged() {
  Report();
  // Only the first graphic can have its outline switched, and only if it is a Text that carries
  // one.
  const auto* label = dynamic_cast<Text*>(tints[0].graphic.Get());
  if (auto* outline = label ? label->GetComponent<Outline>() : nullptr) outline->SetEnabled(IsOn());
}

void ZunToggle::Report() {
  onChangeToggleStat.Invoke(changeTransformIndex, IsOn());
  for (const Tint& tint : tints) {
    if (tint.graphic) tint.graphic->SetColor(IsOn() ? tint.selected : tint.deselected);
  }
}

}  // namespace kv

/*
 * Creates a unit's health field in the HUD's layer and turns two switches, shown and seen, into
 * one visible state. The constructor stops at the first thing it cannot get and leaves the
 * remaining handles empty, so the other methods test them before use. A change of either switch
 * passes through SetSwitches.
 */
#include "battle/presentation/hud/info_ui.h"

#include "app/game_manager.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/presentation/hud/ui_hp_bar_field.h"
#include "battle/world/unit_entity.h"
#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"

namespace kv {

InfoUI::InfoUI(UnitEntity& unit) : unitEntity(&unit) {
  GameObject* layer = UIEventGamePlay::Singleton().inGameUI;
  if (!layer) return;
  const std::shared_ptr<Template> field = GameManager::Load(
      unit.IsHero() ? "Prefabs/UI/HP_Field/Field_Hero" : "Prefabs/UI/HP_Field/Field_Minion");
  infoUIObject = field ? Instantiate(*field, layer) : nullptr;
  if (!infoUIObject) return;
  infoUIObject->SetName(infoUIObject->Name() + "_" + unit.Object().Name());
  uiProgressBar = infoUIObject->GetComponent<ProgressBar::UIHpBarField>();
  if (uiProgressBar) uiProgressBar->Init(unit);
  rect = infoUIObject->GetComponent<RectTransform>();
}

void InfoUI::SetSwitches(bool shown, bool seen) {
  isShown = shown;
  isSeen = seen;
  if (IsDisplayed() && uiProgressBar) {
    // Appearing is left to the bar when there is one; hiding acts on the object directly.
    uiProgressBar->SetAppear();
  } else if (infoUIObject) {
    infoUIObject->SetActive(IsDisplayed());
  }
}

void InfoUI::Dispose() {
  if (infoUIObject) infoUIObject->Destroy();
  infoUIObject = nullptr;
}

}  // namespace kv

/*
 * Fills and places the health field of one unit. Init binds the unit and picks its life bar; until
 * then OnPlace does nothing. After that each OnPlace reads the unit's life afresh, and a hero's
 * level, experience and shield, then moves the field to where the unit's top lies in the layer.
 */
#include "battle/presentation/hud/ui_hp_bar_field.h"

#include "battle/presentation/hud/info_ui.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/world/unit_entity.h"
#include "combat/combat.h"
#include "engine/core/fields.h"
#include "engine/ui/image.h"

namespace kv::ProgressBar {
namespace {

// Where the field of a unit behind the camera waits.
const Vec2 kOffScreen(0, -10000);

// A whole of zero gives an empty bar instead of a division by zero: 30 of 120 is 0.25, 30 of 0 is
// 0.
float Fraction(float part, float whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

KV_COMPONENT(UIHpBarField);

void UIHpBarField::Describe(Fields& fields) {
  fields.Reference("bar1", bar1);
  fields.Reference("bar2", bar2);
  fields.Reference("shieldBar", shieldBar);
  fields.Reference("expBar", expBar);
  fields.Reference("level", level.label);
  fields.Reference("unitName", unitName);
}

void UIHpBarField::Init(UnitEntity& entity) {
  unitEntity = &entity;
  damageUIAdjustmentY = entity.Top().Position().y - entity.Hitted().Position().y;
  hpBar = entity.force == Team::Blue ? bar1 : bar2;
  bar1->SetActive(hpBar == bar1);
  bar2->SetActive(hpBar == bar2);
  if (entity.IsHero()) {
    // The skill test, which runs in no mode, has no players to name.
    const bool namesUnits = Info::Game::Singleton().mode == Info::Game::Mode::None;
    unitName->SetText(entity.user ? entity.user->nickname : namesUnits ? entity.unit->Name() : "");
    level.Show(entity.level);
  }
  hp = 1;
  SetActive(false);
}

void UIHpBarField::OnPlace() {
  if (!unitEntity) return;
  ShowBars();
  UpdatePosition();
}

void UIHpBarField::ShowBars() {
  const UnitEntity& unit = *unitEntity;
  hp = static_cast<float>(unit.combat->LifeRatio());
  hpBar->SetFillAmount(hp);
  if (!unit.IsHero()) return;

  level.Show(unit.level);
  mp = Fraction(static_cast<float>(unit.exp), static_cast<float>(unit.ReqExp()));
  expBar->SetFillAmount(mp);
  // The shield amounts are read only while there is a shield buff; without one the bar is emptied.
  shieldBar->SetFillAmount(
      unit.combat->shieldBuff ? Fraction(unit.infoUI->Shield(), unit.infoUI->ShieldMax()) : 0);
}

void UIHpBarField::UpdatePosition() {
  if (!unitEntity) return;
  const std::optional<Vec2> place =
      UIEventGamePlay::Singleton().ToLayer(unitEntity->Top().Position());
  // Behind the camera the field is moved away, not switched off, so its active state stays as
  // SetAppear left it.
  GetTransform().SetOffset(Vec3(place.value_or(kOffScreen), 0));
}

}  // namespace kv::ProgressBar

/*
 * Keeps a marker at the living hero's position while it is shown, and turns it each late frame by
 * the drag vector that the skill buttons share.
 */
#include "battle/presentation/aiming/vex_direction_skill_touch.h"

#include "battle/presentation/aiming/vex_skill_ui_base.h"
#include "battle/presentation/controls/ui_skill_button.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/unit_entity.h"
#include "engine/core/fields.h"

namespace kv {

KV_COMPONENT(VexDirectionSkillTouch);

void VexDirectionSkillTouch::Describe(Fields& fields) {
  fields.Reference("directionPrefab", directionPrefab);
}

void VexDirectionSkillTouch::OnCreated() {
  GetTransform().SetPosition(VexSkillUIBase::kParkPosition);
}

void VexDirectionSkillTouch::SetShow(bool value) {
  show = value;
  if (directionPrefab) directionPrefab->SetActive(value);
}

void VexDirectionSkillTouch::OnLateFrame() {
  if (!show || !directionPrefab) return;
  const UnitEntity* hero = GamePlayScene::Player();
  // The marker stays hidden after this until SetShow(true) is called again.
  if (!hero || hero->IsDead()) return SetShow(false);

  // The drag's y becomes z on the ground, so a drag of (0, 1) points along positive z.
  const Vec3 direction(UISkillButton::vector.x, 0, UISkillButton::vector.y);
  Transform& marker = directionPrefab->GetTransform();
  marker.SetPosition(hero->Position() + VexSkillUIBase::kMarkerLift);
  marker.SetLocalScale(kOne);
  marker.SetRotation(direction == kZero ? hero->Rotation() : LookRotation(direction));
}

}  // namespace kv

#include "battle/presentation/controls/ui_recall_button.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_player_control_ai.h"
#include "battle/presentation/controls/touch_effect.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "engine/core/fields.h"

namespace kv {
namespace {

// False when the hero is on its way already.
bool Recall(const UnitEntity& hero) {
  GameWorld* world = GameWorld::Singleton();
  if (!world || hero.buff->IsBuffActive(BuffDefine::Code::TownPortal)) return false;
  world->SetTarget(nullptr);
  world->targetNext = nullptr;
  if (VexPlayerControlAI* control = hero.AI()->PlayerControlAI()) control->TownPortalCommand();
  return true;
}

}  // namespace

KV_COMPONENT(UIRecallButton);
KV_COMPONENT(VexUIButton_TownPortal);

void UIRecallButton::Describe(Fields& fields) {
  fields.Handler("OnClick", &UIRecallButton::OnClick);
}

void UIRecallButton::OnClick() {
  const UnitEntity* hero = GamePlayScene::Player();
  if (hero && hero->isAlive) Recall(*hero);
}

void VexUIButton_TownPortal::Describe(Fields& fields) {
  fields.Handler("OnClick", &VexUIButton_TownPortal::OnClick);
}

void VexUIButton_TownPortal::OnClick() {
  const UnitEntity* hero = GamePlayScene::Player();
  if (hero && Recall(*hero)) PlayTouchEffect(Object(), true);
}

}  // namespace kv

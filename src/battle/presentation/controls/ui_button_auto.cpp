#include "battle/presentation/controls/ui_button_auto.h"

#include "ai/vex_component_ai.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/unit_entity.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace kv {
namespace {

using AIType = VexComponent_AI::AIType;

constexpr float kTempCommandSeconds = 1;

void SetPlayerAI(AIType type) {
  if (const UnitEntity* hero = GamePlayScene::Player()) hero->AI()->SetAIType(type, true);
}

// The player now only watches the hero, so the camera goes with it, as once the stick moves.
void SwitchOn() {
  SetPlayerAI(AIType::Hero);
  if (UnitEntity* hero = GamePlayScene::Player()) VexCameraManager::FollowFromDragging(*hero);
}

}  // namespace

KV_COMPONENT(UIButtonAuto);

void UIButtonAuto::Describe(Fields& fields) {
  fields.Value("isAuto", isAuto);
  fields.Handler("OnClick", &UIButtonAuto::OnClick);
}

void UIButtonAuto::OnFirstFrame() {
  if (autoEffect) autoEffect->SetActive(isAuto);
  if (isAuto) SwitchOn();
}

void UIButtonAuto::OnClick() {
  isAuto = !isAuto;
  if (autoEffect) autoEffect->SetActive(isAuto);
  if (isAuto) {
    SwitchOn();
  } else {
    SetPlayerAI(AIType::Player);
  }
}

void UIButtonAuto::SetTempCommand() {
  if (!isAuto) return;
  tempCommandTime = 0;
  if (!std::exchange(isTempCommand, true)) SetPlayerAI(AIType::Player);
}

void UIButtonAuto::OnFrame() {
  if (!isTempCommand || !isAuto) return;
  tempCommandTime += Time::Delta();
  if (tempCommandTime < kTempCommandSeconds) return;
  isTempCommand = false;
  tempCommandTime = 0;
  SetPlayerAI(AIType::Hero);
}

}  // namespace kv

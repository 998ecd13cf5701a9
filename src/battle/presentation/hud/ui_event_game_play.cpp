#include "battle/presentation/hud/ui_event_game_play.h"

#include "app/screen_host.h"
#include "battle/presentation/input_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/unit_entity.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "foundation/text/localization.h"

namespace kv {
namespace {

constexpr double kNoTargetSeconds = 1;

std::unique_ptr<UIEventGamePlay> instance;
const GlobalReset kReset([] { instance.reset(); });

GameObject* FindBelow(const GameObject* parent, std::string_view path) {
  return parent ? parent->Find(path) : nullptr;
}

}  // namespace

UIEventGamePlay& UIEventGamePlay::Singleton() {
  if (!instance) instance = std::make_unique<UIEventGamePlay>();
  return *instance;
}

void UIEventGamePlay::Destroy() {
  if (!instance) return;
  Log::Info("UIEventGamePlay Destroy!");
  instance->Dispose();
  instance.reset();
}

UIEventGamePlay::UIEventGamePlay() : canvas(Scene::Find("Canvas")) {
  Log::Info("UIEventGamePlay 생성");
  if (const GameObject* camera = Scene::Find("UICamera")) uiCamera = camera->GetComponent<Camera>();
  battleUI = FindBelow(canvas, "BattleUI");
  inGameUI = FindBelow(battleUI, "IngameUI");
  miniMap = FindBelow(battleUI, "Top/MiniMap");
  noTarget = FindBelow(battleUI, "NoTarget");
  resultUI = FindBelow(canvas, "ResultUI");
  if (resultUI) resultUI->SetActive(false);
  if (const Camera* main = Camera::Main()) grayEffect = main->GetComponent<GrayscaleEffect>();
  InputManager::SetBaseEscape([] {
    if (instance) instance->OnClickExit();
  });
}

Camera* UIEventGamePlay::UICamera() const { return uiCamera; }

void UIEventGamePlay::Update() {
  if (noTarget && Time::Fixed() >= noTargetTimer) noTarget->SetActive(false);
  const UnitEntity* hero = GamePlayScene::Player();
  if (grayEffect && hero) grayEffect->SetEnabled(!hero->isAlive);
}

void UIEventGamePlay::GetDamageIcon(int /*damage*/, Affect::DamageType /*damageType*/,
                                    const UnitEntity& /*victim*/, bool /*critical*/) {
  ++damageCount;
}

void UIEventGamePlay::GetDamageIcon(const UnitEntity& /*victim*/, Affect::AffectType /*affectType*/,
                                    const UnitEntity* /*shooter*/) {
  ++damageCount;
}

void UIEventGamePlay::ShowNoTarget() {
  noTargetTimer = Time::Fixed() + kNoTargetSeconds;
  if (noTarget) noTarget->SetActive(true);
  SoundContainer::PlaySound("SE_TimeCunt");
}

Routine UIEventGamePlay::ShowBattleStart() {
  if (battleUI) battleUI->SetActive(true);
  co_return;
}

void UIEventGamePlay::ShowResult() {
  if (resultUI) resultUI->SetActive(true);
}

Routine UIEventGamePlay::ShowReward() { co_return; }

void UIEventGamePlay::OnClickExit() {
  ScreenHost::Get().OpenMessageBox(MessageBoxType::OK_CANCLE, Localization::GetString("MsgGiveUpQ"),
                                   [] {
                                     if (GamePlayScene* scene = GamePlayScene::Singleton()) {
                                       scene->GiveUp();
                                     }
                                   });
}

void UIEventGamePlay::Dispose() {
  if (!inGameUI) return;
  for (GameObject* field : inGameUI->Children()) field->Destroy();
}

}  // namespace kv

#include "battle/presentation/controls/ui_button_passive.h"

#include "app/game_manager.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/unit_entity.h"
#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kv {
namespace {

// Its texts are numbered ahead of the three active skills.
constexpr int kPassiveIndex = 0;

}  // namespace

KV_COMPONENT(UIButtonPassive);

void UIButtonPassive::Describe(Fields& fields) {
  fields.Reference("infoView", infoView);
  fields.Reference("icon", icon);
  fields.Reference("title", title);
  fields.Reference("description", description);
  fields.Handler("OnClick", &UIButtonPassive::OnClick);
}

void UIButtonPassive::OnFrame() {
  const UnitEntity* hero = GamePlayScene::Player();
  if (isInitialize || !hero) return;
  if (GameObject* foreground = Object().Find("Foreground")) foreground->SetActive(false);
  icon->SetTexture(GameManager::LoadTexture2D("Icon/Passive/" + std::to_string(hero->code)));
  title->SetText(hero->unit->SkillName(kPassiveIndex));
  description->SetText(hero->unit->SkillDesc(kPassiveIndex));
  isInitialize = true;
}

void UIButtonPassive::OnClick() {
  if (isInitialize) infoView->SetActive(!infoView->IsActiveSelf());
}

}  // namespace kv

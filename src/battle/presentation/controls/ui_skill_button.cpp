#include "battle/presentation/controls/ui_skill_button.h"

#include "app/game_manager.h"
#include "battle/presentation/aiming/vex_direction_skill_touch.h"
#include "battle/presentation/controls/touch_effect.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "combat/basis_buff.h"
#include "combat/combat.h"
#include "combat/skills/skill_base.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/global_reset.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kv {
namespace {

constexpr int kSkillIconsPerHero = 10;

constexpr int kUltimateSlot = 4;
constexpr int kSkillLevels = 4;
constexpr int kUltimateLevels = 2;
constexpr Color kUnlearnedTint{0.4f, 0.4f, 0.4f, 1};

const GlobalReset kReset([] { UISkillButton::vector = Vec2(0); });

void HideChild(const GameObject& parent, std::string_view path) {
  if (GameObject* child = parent.Find(path)) child->SetActive(false);
}

void TintChild(const GameObject& parent, std::string_view path, Color color) {
  if (auto* graphic = parent.FindComponent<Graphic>(path)) graphic->SetColor(color);
}

}  // namespace

KV_COMPONENT(UISkillButton);
KV_COMPONENT(UIButtonAttack);
KV_COMPONENT(UIButtonSkill);

void UISkillButton::Describe(Fields& fields) {
  fields.Value("skillID", skillID);
  fields.Reference("skillIcon", skillIcon);
  fields.Reference("block", block);
  fields.Reference("coolTime", coolTime);
  fields.Reference("box", box);
  fields.Handler("OnClick", &UISkillButton::OnClick);
}

void UISkillButton::OnFrame() {
  const UnitEntity* hero = GamePlayScene::Player();
  if (!hero) return;
  // The frame that binds does nothing more, so a ready skill is taken first in the next.
  if (hero->code != boundCode) return Bind(*hero);
  if (skillID == kAttack) return;
  if (const SkillBase* skill = hero->combat->GetSkill(skillID)) Refresh(*skill);
}

void UISkillButton::Bind(const UnitEntity& hero) {
  if (skillID != kAttack) {
    skillIcon->SetTexture(GameManager::GetSkillIcon(hero.code * kSkillIconsPerHero + skillID));
  }
  if (box) radius = box->Width() / 2;
  if (const GameObject* arrow = Scene::Find("SceneRoot/Prefabs/GlobalDirection")) {
    skillUI = arrow->GetComponent<VexDirectionSkillTouch>();
  }
  boundCode = hero.code;
}

void UISkillButton::Refresh(const SkillBase& skill) {
  const bool isReady = !skill.IsSkillProcessing() && skill.remainingCoolTime <= 0;
  if (std::exchange(isActive, isReady) != isReady) block->SetActive(!isReady);
  if (isReady) return;

  const float seconds = std::round(std::max(skill.remainingCoolTime, 0.0f) * 10) / 10;
  if (std::exchange(shownCoolTime, seconds) != seconds) coolTime->SetText(ToText(seconds, "0.0"));
}

void UISkillButton::OnClick() {
  GameWorld* world = GameWorld::Singleton();
  const UnitEntity* hero = GamePlayScene::Player();
  if (!world || !hero) return;
  if (skillID == kAttack) {
    world->Attack(nullptr);
  } else if (isActive) {
    hero->combat->TryUseSkill(skillID, world->Target());
  }
}

void UIButtonAttack::Describe(Fields& fields) {
  fields.Handler("OnPress", &UIButtonAttack::OnPress);
}

void UIButtonAttack::OnFirstFrame() {
  lockSprite = Object().Find("Lock");
  if (lockSprite) lockSprite->SetActive(false);
}

void UIButtonAttack::OnFrame() {
  if (const UnitEntity* hero = GamePlayScene::Player()) {
    SetLock(hero->IsBuffActive(BasisBuffDefine::Type::Silence));
  }
}

void UIButtonAttack::SetLock(bool locked) {
  if (std::exchange(isLock, locked) != locked && lockSprite) lockSprite->SetActive(locked);
}

void UIButtonAttack::OnPress() {
  if (GameWorld::Singleton()) PlayTouchEffect(Object());
}

void UIButtonSkill::Describe(Fields& fields) { fields.Value("slot", slot); }

void UIButtonSkill::OnFirstFrame() {
  const int levels = slot == kUltimateSlot ? kUltimateLevels : kSkillLevels;
  for (int level = 1; level <= levels; ++level)
    HideChild(Object(), Format("Level/Level{0}", level));
  for (const char* part : {"SkillUp", "CoolTime", "ToggleState", "ManaLock"})
    HideChild(Object(), part);
  TintChild(Object(), "Icon/Icon", kUnlearnedTint);
  TintChild(Object(), "Icon/Foreground", kWhite.WithAlpha(0));
}

}  // namespace kv

#include "battle/presentation/controls/ui_button_player.h"

#include "app/game_manager.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/gestures/vex_click_land_and_move.h"
#include "battle/world/component_fog.h"
#include "battle/world/entity_manager.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "combat/combat.h"
#include "engine/core/fields.h"
#include "engine/core/global_reset.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace kv {
namespace {

using CameraState = VexCameraManager::State;

int focus = UIButton_Player::kNoFocus;
const GlobalReset kReset([] { focus = UIButton_Player::kNoFocus; });

float LifeShare(const UnitEntity& unit) { return static_cast<float>(unit.combat->LifeRatio()); }

}  // namespace

KV_COMPONENT(UIButton_Player);
KV_COMPONENT(UIHeroButton);

int UIButton_Player::GetFocus() { return focus; }

void UIButton_Player::Describe(Fields& fields) {
  fields.Value("slot", slot);
  fields.Reference("portrait", portrait);
  fields.Reference("blow", blow);
  fields.Reference("arrow", arrow);
  fields.Reference("timer", timer.label);
  fields.Reference("level", level.label);
  fields.Reference("hp", hp);
  fields.Reference("exp", exp);
  fields.Reference("ping", ping);
  fields.Handler("OnClick", &UIButton_Player::OnClick);
}

void UIButton_Player::OnCreated() {
  if (IsAlly()) {
    focus = kNoFocus;
  } else if (slot < kFirstEnemySlot) {
    SetActive(false);
  }
}

void UIButton_Player::OnFrame() {
  GameWorld* world = GameWorld::Singleton();
  if (!world || !GamePlayScene::Player()) return;
  if (!player) Bind(*world);
  if (!player) return SetActive(false);

  if (pingTime > 0 && (pingTime -= Time::Delta()) <= 0) ping->SetActive(false);
  level.Show(player->level);
  ShowLife();
  ShowHighlight(*world);
}

void UIButton_Player::Bind(GameWorld& world) {
  const std::vector<UnitEntity*>& heroes =
      (IsAlly() ? world.TeamInfo() : world.EnemyInfo()).heroList;
  const auto index = static_cast<size_t>(IsAlly() ? slot : slot - kFirstEnemySlot);
  if (index >= heroes.size()) return;

  player = heroes[index];
  portrait->SetTexture(player->unit->Icon());
  if (!IsAlly()) {
    lockSprite = Object().Find("Lock");
    SetLock(false);
  } else if (player->IsPlayer() && Info::Game::Singleton().mode != Info::Game::Mode::None) {
    portrait->SetNativeSize();
    blow->SetNativeSize();
    exp->SetActive(true);
  }
}

void UIButton_Player::ShowLife() {
  hp->SetFillAmount(LifeShare(*player));
  const State now = player->IsDead() ? State::Gray : State::Normal;
  if (now == State::Gray) timer.Show(ToInt(std::ceil(player->respawnTimer)));
  if (std::exchange(state, now) == now) return;

  portrait->SetMaterial(now == State::Gray ? Resources::Load<Material>("Materials/Gray") : nullptr);
  if (now == State::Normal) timer.Clear();
}

void UIButton_Player::ShowHighlight(const GameWorld& world) {
  if (!IsAlly()) {
    const bool isTarget = world.Target() == player;
    blow->SetActive(isTarget);
    arrow->SetActive(isTarget);
    return;
  }
  const VexCameraManager* rig = VexCameraManager::Singleton();
  if (isFocus && (focus != slot || !rig || rig->CurrentState() != CameraState::FollowTarget)) {
    isFocus = false;
    blow->SetActive(false);
  }
}

void UIButton_Player::OnClick() {
  GameWorld* world = GameWorld::Singleton();
  if (!world || !player) return;
  if (IsAlly()) {
    ToggleFocus();
  } else if (SetTarget(*world)) {
    world->Attack(player);
  }
}

void UIButton_Player::ToggleFocus() {
  if (isFocus) {
    VexCameraManager::SetCameraType(CameraState::MoveWithDragging);
    isFocus = false;
    focus = kNoFocus;
  } else if (player->isAlive) {
    VexCameraManager::Follow(*player);
    isFocus = true;
    focus = slot;
  }
  blow->SetActive(isFocus);
}

// The portrait shows an enemy wherever it is, but only one in plain view can be chosen.
bool UIButton_Player::SetTarget(GameWorld& world) const {
  if (!player->IsAbleAttack() || player->isHideBush ||
      !player->Fog()->IsVisible(Info::Game::Singleton().team) || !player->IsScreenView()) {
    return false;
  }
  const VexClickLandAndMove* landClick = VexClickLandAndMove::Singleton();
  if (landClick && !landClick->TargetSelecting()) world.skillTarget = player;
  return true;
}

void UIButton_Player::SetLock(bool setlock) {
  if (lockSprite) lockSprite->SetActive(setlock);
}

void UIHeroButton::Describe(Fields& fields) {
  fields.Value("index", index);
  fields.Reference("unitIcon", unitIcon);
  fields.Reference("block", block);
  fields.Reference("hpBar", hpBar);
  fields.Reference("lv", lv.label);
}

void UIHeroButton::OnFrame() {
  if (!GameWorld::Singleton()) return;
  if (!unit) return Bind();
  block->SetActive(unit->IsDead());
  hpBar->SetFillAmount(LifeShare(*unit));
  lv.Show(unit->level);
}

void UIHeroButton::Bind() {
  unit = EntityManager::Singleton().GetEntity(index);
  if (!unit) return SetActive(false);
  unitIcon->SetTexture(GameManager::GetHeroIcon(unit->code));
}

}  // namespace kv

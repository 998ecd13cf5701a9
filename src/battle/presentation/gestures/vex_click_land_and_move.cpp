/*
 * Turns taps into orders for the player's unit. Initialize finds that unit and gives the object
 * touch handler the rule for which units can be picked; until it has found both, OnLateFrame does
 * nothing. After that, each late frame reads the handlers' hits and passes a ground tap to WalkTo.
 * The switches for target selecting, land picking and camera dragging decide which touches count.
 */
#include "battle/presentation/gestures/vex_click_land_and_move.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_player_control_ai.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/gestures/vex_touch_korvane.h"
#include "battle/world/component_fog.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "combat/buffs/buff.h"
#include "engine/anim/clip_player.h"
#include "engine/core/fields.h"
#include "foundation/model/my.h"

namespace kv {
namespace {

// A tap closer to the unit than this gives no move order, though the pointer still shows.
constexpr float kShortestWalk = 0.075f;

bool IsConcealed(const UnitEntity& unit) {
  return unit.buff->IsBuffActive(BuffDefine::Code::Hide) || unit.isHideBush;
}

bool IsInFog(const UnitEntity& unit) {
  return !unit.Fog()->IsVisible(Info::Game::Singleton().team);
}

void RestartClip(const GameObject* object, std::string_view clip) {
  if (ClipPlayer* player = object ? object->GetComponent<ClipPlayer>() : nullptr) {
    player->Play(clip);
    // Rewound so that a second tap starts the clip from its beginning even while it is still
    // running.
    if (ClipState* state = player->Find(clip)) state->time = 0;
  }
}

}  // namespace

KV_COMPONENT(VexClickLandAndMove);

void VexClickLandAndMove::Describe(Fields& fields) {
  fields.Reference("pointerObject", pointerObject);
}

bool VexClickLandAndMove::Initialize() {
  if (!GamePlayScene::Singleton()) return false;
  unitEntity = GamePlayScene::Player();
  VexTouchKorvane* touch = VexTouchKorvane::Singleton();
  // The unit may already be stored when this fails for want of the touch component. Calling again
  // is harmless, as each step just assigns afresh.
  if (!unitEntity || !touch) return false;
  touch->ObjectTouchHandler().SetCriteriaDelegate(CheckInclusion);
  // Passes the current setting through SetLandPicking again, so that the virtual pad option is
  // taken into account.
  SetLandPicking(isLandPickingEnabled);
  return true;
}

bool VexClickLandAndMove::CheckInclusion(const UnitEntity& unitObject) {
  using TargetType = UnitEntity::TargetType;
  const UnitEntity* hero = unitEntity;
  // Without a hero, or with a neutral one, nothing can be picked.
  if (!hero || hero->IsNeutral() || !unitObject.isAlive) return false;
  if (hero->attackType == TargetType::UnitIncludeOwn && &unitObject == hero) return false;
  // Fog rules out a unit of either side, while hiding or standing in a bush rules out only those
  // not on the player's team.
  if (IsInFog(unitObject) || (IsConcealed(unitObject) && !unitObject.IsMyTeam())) return false;
  // A unit of another force passes whatever the attack type. One of the hero's own force needs one
  // of the two types named here.
  return unitObject.force != hero->force || hero->attackType == TargetType::Unit ||
         hero->attackType == TargetType::UnitIncludeOwn;
}

void VexClickLandAndMove::DisplayTarget() {
  GameWorld* world = GameWorld::Singleton();
  const UnitEntity* target = world ? world->Target() : nullptr;
  // A target picked while in sight is dropped once it hides or enters fog, since CheckInclusion is
  // asked only at the moment of picking.
  if (target && (IsConcealed(*target) || IsInFog(*target))) world->SetTarget(nullptr);
}

void VexClickLandAndMove::SetLandPicking(bool value) {
  // With the virtual pad on, the request is dropped, not remembered, so turning the pad off later
  // takes another call to enable picking.
  isLandPickingEnabled = value && !Info::My::Singleton().virtualPad;
}

void VexClickLandAndMove::SetCameraDraggingTouch(bool value) {
  // The camera manager takes the opposite sense: true there blocks the touch.
  VexCameraManager::SetBlockTouchForSkill(!value);
  isCameraDraggingEnabled = value;
}

void VexClickLandAndMove::SetPriorityTouchActive(bool value) {
  // The three switches move together. With false, a ground tap gives no walk order and the
  // camera's touch is blocked.
  SetTargetSelecting(value);
  SetLandPicking(value);
  SetCameraDraggingTouch(value);
}

// A tap on a unit orders nothing, but keeps the ground under it from being taken for the target.
void VexClickLandAndMove::OnLateFrame() {
  VexTouchKorvane* touch = VexTouchKorvane::Singleton();
  if (!unitEntity || !touch) return;
  // With target selecting off, a unit hit no longer holds back the ground tap.
  if (isTargetSelectingEnabled && touch->ObjectTouchHandler().isHit) return;
  const VexLandTouchHandler& land = touch->LandTouchHandler();
  if (isLandPickingEnabled && land.isHit) WalkTo(land.hittedPosition);
}

void VexClickLandAndMove::WalkTo(Vec3 point) {
  // The caller has checked unitEntity. A unit without a player control AI gets no order, but the
  // pointer is still placed.
  VexPlayerControlAI* control = unitEntity->AI()->PlayerControlAI();
  if (control && Distance(point, unitEntity->Position()) > kShortestWalk)
    control->MoveCommand(point);
  if (!pointerObject) return;
  RestartClip(pointerObject->Child(1), "touch_point_knife");
  RestartClip(pointerObject->Child(0), "LandClicked");
  pointerObject->GetTransform().SetPosition(point);
}

void VexClickLandAndMove::OnDestroyed() {
  // Another instance may hold the singleton by now, and it must not be cleared by this one.
  if (singleton == this) singleton = nullptr;
}

}  // namespace kv

/*
 * Runs the life of one aim and makes the indicators. Start sets the unit and switches the other
 * gestures off; OnLateFrame then calls the derived Aim until a lift leads through AwaitRelease to
 * EndTouch, or until the unit or the world is gone. Between frames isClickPushed remembers that
 * the touch has been seen. The manager keeps one indicator per kind in uiDic.
 */
#include "battle/presentation/aiming/vex_skill_ui_base.h"

#include "battle/presentation/gestures/vex_click_land_and_move.h"
#include "battle/presentation/gestures/vex_touch_korvane.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "engine/core/fields.h"
#include "engine/core/template.h"

namespace kv {
namespace {

using TouchState = VexTouchEventHandler::TouchState;

// In the order of TypeOfUI.
constexpr std::string_view kTemplateNames[] = {
    "Invalid",      "GlobalArea", "GlobalUnitSelect", "GlobalDirection",
    "FlareCurtain", "FanShaped",  "Quadrangle"};

void AllowOtherGestures(bool allow) {
  if (VexClickLandAndMove* landClick = VexClickLandAndMove::Singleton()) {
    landClick->SetPriorityTouchActive(allow);
  }
}

}  // namespace

KV_COMPONENT(VexSkillUIManager);

void VexSkillUIBase::Start(UnitEntity& unit) {
  unitEntity = &unit;
  StartGettingData();
}

bool VexSkillUIBase::HasMarkers() const { return std::ranges::count(Markers(), nullptr) == 0; }

void VexSkillUIBase::StartGettingData() {
  // With a marker missing the other gestures stay on and the aim does not start, so Aim may use
  // the required markers without testing them.
  if (!HasMarkers()) return;
  AllowOtherGestures(false);
  isUIActive = true;
}

void VexSkillUIBase::EndGettingData() {
  AllowOtherGestures(true);
  for (Transform* marker : Markers()) {
    if (marker) marker->SetPosition(kParkPosition);
  }
  isUIActive = isClickPushed = false;
}

void VexSkillUIBase::OnLateFrame() {
  if (!isUIActive) return;
  // Aim and its helpers use both without a test, so the aim is dropped here, unreported, when
  // either is gone.
  if (!unitEntity || !GameWorld::Singleton()) return EndGettingData();
  if (VexTouchKorvane* touch = VexTouchKorvane::Singleton()) Aim(*touch);
}

std::optional<Vec3> VexSkillUIBase::TouchedPoint(const VexLandTouchHandler& land) const {
  if (land.CurrentTouchState() == TouchState::Invalid) return std::nullopt;
  if (const UnitEntity* target = GameWorld::Singleton()->skillTarget) return target->Position();
  return isClickPushed ? std::optional(land.hittedPosition) : std::nullopt;
}

void VexSkillUIBase::AwaitRelease(const VexTouchEventHandler& handler) {
  if (handler.CurrentTouchState() == TouchState::Invalid) return;
  // The exchange marks the touch as seen and yields whether an earlier frame had seen it. A touch
  // followed from frame 1 that ends in frame 3 finishes there; one first met as Ended does not
  // finish in that frame.
  if (!std::exchange(isClickPushed, true) || handler.CurrentTouchState() != TouchState::Ended)
    return;
  GameWorld::Singleton()->skillTarget = nullptr;
  EndTouch();
}

void VexSkillUIBase::EndTouch() {
  Report();
  VexTouchKorvane::Singleton()->LandTouchHandler().CheckEventAsUsed();
  EndGettingData();
}

void VexSkillUIBase::ShowRange(Transform& circle, float radius, float height) const {
  circle.SetPosition(unitEntity->Position() + kUp * height);
  circle.SetRotation(kNoRotation);
  circle.SetLocalScale(Vec3(radius));
}

void VexSkillUIManager::Describe(Fields& fields) { fields.Resource("prefabList", prefabList); }

GameObject* VexSkillUIManager::GetSkillUI(TypeOfUI uiType) {
  Handle<GameObject>& indicator = uiDic[uiType];
  if (indicator) return indicator;
  for (const std::shared_ptr<Template>& source : prefabList) {
    // Null entries are skipped. The first template of that name settles the search, even if it
    // yields no object.
    if (!source || source->Name() != kTemplateNames[static_cast<size_t>(uiType)]) continue;
    indicator = Instantiate(*source, &Object());
    if (indicator) indicator->GetTransform().SetLocalPosition(kZero);
    break;
  }
  return indicator;
}

void VexSkillUIManager::TurnOffAll() {
  for (const auto& [type, object] : uiDic) {
    if (auto* indicator = object ? object->GetComponent<VexSkillUIBase>() : nullptr) {
      // Idle indicators are parked too, and no callback is run.
      indicator->EndGettingData();
    }
  }
}

void VexSkillUIManager::OnDestroyed() {
  if (singleton == this) singleton = nullptr;
}

}  // namespace kv

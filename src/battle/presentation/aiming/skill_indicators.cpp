/*
 * Implements the aiming indicators on top of VexSkillUIBase. An entry method stores the callback
 * and the sizes and then calls Start; from then on the base calls Aim each frame, which places the
 * markers and keeps the current choice in a member. When the touch ends, Report hands that member
 * to the callback, if there is one. Aim therefore has to update the choice before it lets the
 * touch end.
 */
#include "battle/presentation/aiming/skill_indicators.h"

#include "battle/map/vex_tile_map_manager.h"
#include "battle/map/vex_tile_util.h"
#include "battle/presentation/gestures/vex_touch_korvane.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace kv {
namespace {

using TouchState = VexTouchEventHandler::TouchState;

constexpr float kFanBreadth = 1.7f;  // Of its length.
constexpr float kTargetRangeHeight = 0.3f;

void Tint(const Transform& marker, std::string_view child, Color color) {
  if (auto* renderer = marker.Object().FindComponent<Renderer>(child)) {
    renderer->OwnMaterial().SetColor("_TintColor", color);
  }
}

void Stretch(Transform& marker, int axis, float length) {
  Vec3 scale = marker.LocalScale();
  scale[axis] = length;
  marker.SetLocalScale(scale);
}

}  // namespace

KV_COMPONENT(VexAreaSkillTouch);
KV_COMPONENT(VexFanShapedSkillTouch);
KV_COMPONENT(VexQuadrangleSkillTouch);
KV_COMPONENT(VexSingleTargetSkillTouch);
KV_COMPONENT(VexFlareCurtainTouch);

void VexAreaSkillTouch::Describe(Fields& fields) {
  fields.Reference("areaPrefab", areaPrefab);
  fields.Reference("rangePrefab", rangePrefab);
  fields.Value("normalColor", normalColor);
  fields.Value("cancelColor", cancelColor);
}

void VexAreaSkillTouch::GetAreaForSkill(UnitEntity& unit, CallbackSkillArea callback,
                                        float radiusSize, float areaRadiusSize, bool blockCheck) {
  // A callback still waiting from an earlier request is replaced here without being run.
  callBackFunction = std::move(callback);
  rangeRad = radiusSize;
  areaRad = areaRadiusSize;
  blockTileCheck = blockCheck;
  Start(unit);
}

void VexAreaSkillTouch::EndGettingData() {
  VexSkillUIBase::EndGettingData();
  // Report reads this point, so it has to run before the reset, as it does in EndTouch.
  areaPosition = kZero;
}

void VexAreaSkillTouch::Aim(VexTouchKorvane& touch) {
  // The fallback while no touch gives a point: the edge of the range, straight in front of the
  // unit.
  const Vec3 ahead = unitEntity->Position() + unitEntity->FacingDirection() * rangeRad;
  areaPosition = TouchedPoint(touch.LandTouchHandler()).value_or(ahead);
  ShowRange(*rangePrefab, rangeRad);
  areaPrefab->SetPosition(areaPosition + kMarkerLift);
  areaPrefab->SetRotation(kNoRotation);
  areaPrefab->SetLocalScale(Vec3(areaRad));
  if (blockTileCheck) {
    const Color color = IsBlocked() ? cancelColor : normalColor;
    Tint(*areaPrefab, "SomePlane", color);
    Tint(*rangePrefab, "Circle", color);
  }
  // Comes last, because a lift parks the markers in here, and placing them afterwards would leave
  // them standing on the ground.
  AwaitRelease(touch.LandTouchHandler());
}

bool VexAreaSkillTouch::IsBlocked() const {
  return VexTileUtil::IsLayerValuePositive(VexTileMapManager::kSolidLayers,
                                           VexTileMap::GetTileIndexByRealPos(areaPosition));
}

void VexAreaSkillTouch::Report() {
  // A blocked point is still reported, with the flag set. Without the check the flag is false even
  // inside a wall.
  if (callBackFunction) callBackFunction(Flat(areaPosition), blockTileCheck && IsBlocked());
}

void VexTurningSkillTouch::Describe(Fields& fields) {
  fields.Reference("directionPrefab", directionPrefab);
}

void VexTurningSkillTouch::GetDirection(UnitEntity& unit, CallbackDirection callback, Vec3 scale) {
  callBackFunction = std::move(callback);
  markerScale = scale;
  Start(unit);
}

void VexTurningSkillTouch::Aim(VexTouchKorvane& touch) {
  const std::optional<Vec3> point = TouchedPoint(touch.LandTouchHandler());
  direction =
      point ? Normalized(Flat(*point - unitEntity->Position())) : unitEntity->FacingDirection();
  directionPrefab->SetPosition(unitEntity->Position() + kMarkerLift);
  // A zero direction gives no heading to look along, so the marker takes the unit's own rotation.
  directionPrefab->SetRotation(direction == kZero ? unitEntity->Rotation()
                                                  : LookRotation(direction));
  directionPrefab->SetLocalScale(markerScale);
  AwaitRelease(touch.LandTouchHandler());
}

void VexTurningSkillTouch::Report() {
  if (callBackFunction) callBackFunction(direction);
}

void VexFanShapedSkillTouch::GetFanShapedDirectionForSkill(UnitEntity& unit,
                                                           CallbackDirection callback,
                                                           float dirScale) {
  // A dirScale of 4 makes the marker 6.8 wide along x and 4 long along z.
  GetDirection(unit, std::move(callback), {dirScale * kFanBreadth, 1, dirScale});
}

void VexSingleTargetSkillTouch::Describe(Fields& fields) {
  fields.Reference("rangePrefab", rangePrefab);
}

void VexSingleTargetSkillTouch::GetUnitForSkill(UnitEntity& unit, CallbackSkillTarget callback,
                                                float radiusSize) {
  callBackFunction = std::move(callback);
  rangeRad = radiusSize;
  Start(unit);
}

void VexSingleTargetSkillTouch::Aim(VexTouchKorvane& touch) {
  ShowRange(*rangePrefab, rangeRad, kTargetRangeHeight);
  const VexObjectTouchHandler& picker = touch.ObjectTouchHandler();
  if (picker.CurrentTouchState() != TouchState::Invalid) {
    // The world's skill target wins over the unit picked by touch. The choice is copied to a
    // member because AwaitRelease clears skillTarget before Report runs.
    const Handle<UnitEntity>& chosen = GameWorld::Singleton()->skillTarget;
    target = chosen ? chosen : picker.currentSelectedUnit;
  }
  AwaitRelease(picker);
}

void VexSingleTargetSkillTouch::Report() {
  if (callBackFunction) callBackFunction(target);
}

void VexFlareCurtainTouch::Describe(Fields& fields) {
  fields.Reference("directionPrefab", directionPrefab);
  fields.Reference("rangePrefab", rangePrefab);
  fields.Reference("lengthPrefab", lengthPrefab);
}

void VexFlareCurtainTouch::GetInfoForSkill(UnitEntity& unit, AreaCollected callback,
                                           float radiusSize, float barLength) {
  callBackFunction = std::move(callback);
  rangeRad = radiusSize;
  length = barLength;
  Start(unit);
}

void VexFlareCurtainTouch::Aim(VexTouchKorvane& touch) {
  ShowRange(*rangePrefab, rangeRad);
  const VexLandTouchHandler& land = touch.LandTouchHandler();
  point = land.hittedPosition;
  if (land.CurrentTouchState() == TouchState::Invalid) return;
  if (land.CurrentTouchState() == TouchState::Ended) {
    // A lift counts only if an earlier frame placed the bar and set isClickPushed. This kind calls
    // EndTouch itself and leaves skillTarget alone.
    if (isClickPushed) EndTouch();
    return;
  }

  const Vec3 reach = point - unitEntity->Position();
  // Optional for this kind, since its HasMarkers asks just for the other two.
  if (directionPrefab) {
    directionPrefab->SetPosition(unitEntity->Position() + kMarkerLift);
    directionPrefab->LookAlong(Flat(reach));
    // The scale along z is the distance to the finger: a reach of (3, 0, 4) gives 5.
    Stretch(*directionPrefab, 2, Length(reach));
  }
  lengthPrefab->SetPosition(point + kMarkerLift);
  lengthPrefab->LookAlong(Flat(reach));
  // The bar faces the same way as the line, so stretching its x lays it across the end.
  Stretch(*lengthPrefab, 0, length);
  isClickPushed = true;
}

void VexFlareCurtainTouch::Report() {
  if (callBackFunction) callBackFunction(point);
}

}  // namespace kv

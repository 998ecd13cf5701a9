// The kinds of aiming indicator: for an area, a direction, a unit and a wall of fire.
#pragma once

#include <functional>

#include "battle/presentation/aiming/vex_skill_ui_base.h"

namespace kv {

class VexAreaSkillTouch final : public VexSkillUIBase {
 public:
  using CallbackSkillArea = std::function<void(Vec3 point, bool cancelled)>;

  // With `blockCheck`, a point in a wall or a structure is shown and reported as cancelled.
  void GetAreaForSkill(UnitEntity& unit, CallbackSkillArea callback, float radiusSize,
                       float areaRadiusSize, bool blockCheck);
  void EndGettingData() override;

  void Describe(Fields& fields) override;

 private:
  std::vector<Transform*> Markers() const override { return {areaPrefab, rangePrefab}; }
  void Aim(VexTouchKorvane& touch) override;
  void Report() override;

  bool IsBlocked() const;

  Transform* areaPrefab = nullptr;
  Transform* rangePrefab = nullptr;
  Color normalColor = Color::FromBytes(4, 115, 196);
  Color cancelColor = Color::FromBytes(225, 33, 33);

  CallbackSkillArea callBackFunction;
  Vec3 areaPosition{0};
  float rangeRad = 1;
  float areaRad = 1;
  bool blockTileCheck = false;
};

// What the fan and the rectangle share: a marker that turns with the finger.
class VexTurningSkillTouch : public VexSkillUIBase {
 public:
  using CallbackDirection = std::function<void(Vec3 direction)>;

  void Describe(Fields& fields) override;

 protected:
  void GetDirection(UnitEntity& unit, CallbackDirection callback, Vec3 scale);

 private:
  std::vector<Transform*> Markers() const override { return {directionPrefab}; }
  void Aim(VexTouchKorvane& touch) override;
  void Report() override;

  Transform* directionPrefab = nullptr;
  CallbackDirection callBackFunction;
  Vec3 markerScale{1};
  Vec3 direction{0};
};

class VexFanShapedSkillTouch final : public VexTurningSkillTouch {
 public:
  void GetFanShapedDirectionForSkill(UnitEntity& unit, CallbackDirection callback, float dirScale);
};

class VexQuadrangleSkillTouch final : public VexTurningSkillTouch {
 public:
  // The rectangle keeps the size that it was drawn at.
  void GetQuadrangleDirectionForSkill(UnitEntity& unit, CallbackDirection callback,
                                      float /*dirScale*/) {
    GetDirection(unit, std::move(callback), kOne);
  }
};

class VexSingleTargetSkillTouch final : public VexSkillUIBase {
 public:
  using CallbackSkillTarget = std::function<void(UnitEntity* chosen)>;

  void GetUnitForSkill(UnitEntity& unit, CallbackSkillTarget callback, float radiusSize);

  void Describe(Fields& fields) override;

 private:
  std::vector<Transform*> Markers() const override { return {rangePrefab}; }
  void Aim(VexTouchKorvane& touch) override;
  void Report() override;

  Transform* rangePrefab = nullptr;
  CallbackSkillTarget callBackFunction;
  Handle<UnitEntity> target;
  float rangeRad = 1;
};

// A line from the unit to the finger, and a bar across its end.
class VexFlareCurtainTouch final : public VexSkillUIBase {
 public:
  using AreaCollected = std::function<void(Vec3 point)>;

  void GetInfoForSkill(UnitEntity& unit, AreaCollected callback, float radiusSize, float barLength);

  void Describe(Fields& fields) override;

 private:
  std::vector<Transform*> Markers() const override {
    return {directionPrefab, rangePrefab, lengthPrefab};
  }
  bool HasMarkers() const override { return rangePrefab && lengthPrefab; }
  void Aim(VexTouchKorvane& touch) override;
  void Report() override;

  Transform* directionPrefab = nullptr;
  Transform* rangePrefab = nullptr;
  Transform* lengthPrefab = nullptr;
  AreaCollected callBackFunction;
  Vec3 point{0};
  float rangeRad = 1;
  float length = 1;
};

}  // namespace kv

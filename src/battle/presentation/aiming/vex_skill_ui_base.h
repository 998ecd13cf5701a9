// The base of the ground markers by which a skill is aimed with a finger, and their manager. An
// indicator follows its unit until the finger lifts, reports what was chosen, and parks itself.
// The skill buttons cast at once, so no scene starts one at present.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Template;
class UnitEntity;
class VexLandTouchHandler;
class VexTouchEventHandler;
class VexTouchKorvane;

class VexSkillUIBase : public Component {
 public:
  // Out of every camera's sight.
  static inline const Vec3 kParkPosition{100, 100, 100};
  // Lifts a marker clear of the ground.
  static inline const Vec3 kMarkerLift{0, 0.1f, 0};

  bool IsUIActive() const { return isUIActive; }

  // Takes the gestures from the other controls, unless a marker is missing.
  void StartGettingData();
  // Gives them back.
  virtual void EndGettingData();

 protected:
  void Start(UnitEntity& unit);

  // A missing one is null.
  virtual std::vector<Transform*> Markers() const = 0;
  virtual bool HasMarkers() const;
  // Each frame while it is active.
  virtual void Aim(VexTouchKorvane& touch) = 0;
  // Tells the callback.
  virtual void Report() = 0;

  // What a touch in progress points at: the world's skill target, or the ground under the finger.
  std::optional<Vec3> TouchedPoint(const VexLandTouchHandler& land) const;
  // Ends the aim at a lift, unless that lift was all that it has seen of the touch.
  void AwaitRelease(const VexTouchEventHandler& handler);
  void EndTouch();

  void ShowRange(Transform& circle, float radius, float height = 0.03f) const;

  Handle<UnitEntity> unitEntity;
  bool isClickPushed = false;

 private:
  void OnCreated() override { GetTransform().SetPosition(kParkPosition); }
  void OnLateFrame() override;

  bool isUIActive = false;
};

// Makes each kind of indicator when it is first asked for.
class VexSkillUIManager final : public Component {
 public:
  enum class TypeOfUI {
    Invalid,
    GlobalArea,
    GlobalUnitSelect,
    GlobalDirection,
    FlareCurtain,
    FanShaped,
    Quadrangle,
  };

  // Null in a scene without one.
  static VexSkillUIManager* Singleton() { return singleton; }

  // Null when no template bears the kind's name.
  GameObject* GetSkillUI(TypeOfUI uiType);
  void TurnOffAll();

  void Describe(Fields& fields) override;

 private:
  static inline VexSkillUIManager* singleton = nullptr;

  void OnCreated() override { singleton = this; }
  void OnDestroyed() override;

  std::vector<std::shared_ptr<Template>> prefabList;
  std::map<TypeOfUI, Handle<GameObject>> uiDic;
};

}  // namespace kv

// A part of a unit that sits in one of its slots and is stepped by it.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace kv {

class UnitEntity;
class VexEventObject;

class VexComponentBase : public Component {
 public:
  // The slots of UnitEntity::componentList. AiBase and InfoUI stay empty.
  enum class Type { None, Achievement, TileUpdator, AiBase, Ai, Path, InfoUI, Fog, Max };

  static std::string_view ToString(Type type);

  Type type = Type::None;
  UnitEntity* unitEntity = nullptr;  // On this object or its parent, so it outlives the component.

  virtual void SetType() { type = Type::None; }
  virtual bool Initialize() { return true; }
  virtual void UpdateStep(float /*deltaTime*/) {}
  virtual void LateUpdateStep(float /*deltaTime*/) {}
  // The unit is about to be placed, new or from the pool.
  virtual void Reset() {}
  // The unit has entered the field: placed, or back from the dead at its base.
  virtual void OnUnitActivated() {}
  virtual void OnEvent(const VexEventObject& /*eventData*/) {}

 protected:
  // Takes its slot, and initialises at once when the unit already has.
  void OnCreated() override;
};

}  // namespace kv

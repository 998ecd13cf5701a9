// Refers to one flight of a pooled missile, and reads as empty once that flight is over.
#pragma once

#include "engine/core/handle.h"

namespace kv {

class MissileObject;

class MissileHandle {
 public:
  MissileHandle() = default;
  MissileHandle(MissileObject* missile);

  MissileObject* Get() const;
  MissileObject* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Handle<MissileObject> missile;
  unsigned useNumber = 0;
};

}  // namespace kv

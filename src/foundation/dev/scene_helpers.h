// Small components for trying things out in a scene.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kv {

// Hosts routines that have no object of their own.
class VexCoroutineManager final : public Component {
 public:
  // The host is made on first use and goes, with its routines, when the scene does.
  static RoutineHandle PlayCoroutine(Routine routine);
};

// The place for eased moves of scene objects. No easing is defined: a request moves nothing.
class VexTransition final : public Component {
 public:
  struct TransitProcess {
    float elapsedTime = 0;
    float totalTime = 0;
    Vec3 startPos{0};
    Handle<GameObject> performer;
    Vec3 destination{0};

    void OnProcess() {}
  };

  std::vector<TransitProcess> processList;

  // The one created last; null once it has gone or Destroy was called.
  static VexTransition* Singleton();
  void Destroy();
  void EaseInOutObjectToPos(GameObject& /*obj*/, Vec3 /*destination*/, float /*timeVal*/) {}

 private:
  void OnCreated() override;
};

// Marks an object that a build for slow devices may leave out. This build keeps them all.
class VexDontIncludeOnOldPhones final : public Component {};

}  // namespace kv

// A bus that delivers delayed events to units' components or to listeners. No game mode uses one.
#pragma once

#include <map>
#include <vector>

#include "battle/world/events/vex_event_object.h"

namespace kv {

// A listener takes itself off the bus before it goes.
class VexIEventListener {
 public:
  virtual void OnEvent(const VexEventObject& eventObject) = 0;

 protected:
  ~VexIEventListener() = default;
};

// Handlers may send events, and add and remove listeners.
class VexEventManager {
 public:
  static constexpr size_t kPoolSize = 1000;

  // The first free record, which stays free until it is sent; null when all are under way.
  VexEventObject* GetEventObject();
  void SendEvent(VexEventObject& eventObj);
  // Delivers the events whose arrival time has passed, in the order of their sending.
  void UpdateStep();
  void ProcessEvent(const VexEventObject& eventObj);

  // A global event goes to the listeners of its type, then to the global ones.
  void AddToGlobalEventListener(VexIEventListener& eventListener);
  void RemoveFromGlobalEventListener(VexIEventListener& eventListener);
  void AddToSpecificEventListener(VexEventDefine::Type eventType, VexIEventListener& eventListener);
  void RemoveFromSpecificEventListener(VexEventDefine::Type eventType,
                                       VexIEventListener& eventListener);

 private:
  using Listeners = std::vector<VexIEventListener*>;

  std::vector<VexEventObject> cachedEvents{kPoolSize};
  std::vector<VexEventObject*> onAirEvents;
  Listeners globalEventListeners;
  std::map<VexEventDefine::Type, Listeners> specificEventListeners;
};

}  // namespace kv

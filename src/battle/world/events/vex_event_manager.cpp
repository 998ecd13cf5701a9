/*
 * Delivers events, once their arrival time has passed, to one unit, to the registered units or to
 * listeners. A sender takes a free object from GetEventObject, fills it in and hands it to
 * SendEvent, which queues a pointer to it. UpdateStep walks the queue, and ProcessEvent picks the
 * route from the receiver's id. After delivery the object is disposed of, unless it is marked as
 * postponed. Events that cannot be delivered are dropped, with a trace only when debug logging is
 * on.
 */
#include "battle/world/events/vex_event_manager.h"

#include "battle/world/entity_manager.h"
#include "battle/world/unit_entity.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

constexpr std::string_view kInvalidEvent = "Invalid EventType is sending. Abort sending event";

void Trace(std::string_view text) {
  if (BuildOptionDefine::useDebugLog) Log::Info("{}", text);
}

// A listener that an earlier one removes is no longer called.
void Notify(const std::vector<VexIEventListener*>& listeners, const VexEventObject& event) {
  // Walks a copy, so a listener added during delivery does not get this event; the search in the
  // live list leaves out those removed.
  for (VexIEventListener* listener : std::vector(listeners)) {
    if (std::ranges::find(listeners, listener) != listeners.end()) listener->OnEvent(event);
  }
}

// False when the unit lacks the component.
bool DeliverTo(const UnitEntity& unit, const VexEventObject& event) {
  if (event.IsSendingToAllComponent()) {
    for (VexComponentBase* component : unit.componentList) {
      if (component) component->OnEvent(event);
    }
    return true;
  }
  // A negative slot turns into a huge number and fails the range check below, like one past the
  // end.
  const auto slot = static_cast<size_t>(event.receiverComponent);
  if (slot >= unit.componentList.size() || !unit.componentList[slot]) {
    Trace("Cannot find component");
    return false;
  }
  unit.componentList[slot]->OnEvent(event);
  return true;
}

void ProcessTotalUnitEvent(const VexEventObject& event) {
  if (!event.IsValid()) return Trace(kInvalidEvent);
  const std::vector<EntityObject*>& entities = EntityManager::Singleton().entityList;
  // Walked by index, since handling an event may register more units and so move the list's
  // storage.
  for (size_t index = 0; index < entities.size(); ++index) {
    const auto* unit = dynamic_cast<const UnitEntity*>(entities[index]);
    if (unit && !DeliverTo(*unit, event)) return;
  }
}

void ProcessUnitEvent(const VexEventObject& event) {
  const std::string_view typeName = ToString(event.eventType);
  if (!event.IsValid()) {
    return Trace(
        fmt::format("{}EventType={} EventDesc={}", kInvalidEvent, typeName, event.description));
  }
  const UnitEntity* unit = EntityManager::Singleton().GetEntity(event.receiverID);
  if (!unit) return Trace("Failed to send message");
  // Caught before DeliverTo, so that the trace names the event and not just a missing component.
  if (event.receiverComponent == VexEventDefine::kInvalidComponent) {
    return Trace(fmt::format("Cannot send Invalid Event={}", typeName));
  }
  DeliverTo(*unit, event);
}

}  // namespace

VexEventObject* VexEventManager::GetEventObject() {
  // Null when every cached object is in use. The one found stays free until SendEvent marks it, so
  // two calls in a row return the same object: send the first before asking for the next.
  const auto free = std::ranges::find_if(cachedEvents, &VexEventObject::isTrashed);
  return free == cachedEvents.end() ? nullptr : &*free;
}

void VexEventManager::SendEvent(VexEventObject& eventObj) {
  eventObj.isTrashed = false;
  // Only the pointer is queued, so the object must outlive its delivery.
  onAirEvents.push_back(&eventObj);
}

void VexEventManager::UpdateStep() {
  // The size is read anew each time, since a handler may send further events; they join the end
  // and are looked at in this same walk.
  for (size_t index = 0; index < onAirEvents.size();) {
    VexEventObject& event = *onAirEvents[index];
    // The time must be strictly past: an event due at 2.00 still waits at 2.00 and goes at 2.02.
    // Later events may overtake it, as the walk carries on.
    if (Time::Fixed() <= event.arrivalTime) {
      ++index;
      continue;
    }
    // The event is not yet marked as free during delivery, so a handler asking for a free object
    // cannot be given this one.
    ProcessEvent(event);
    // The next event moves into this index, which is why it does not advance here.
    onAirEvents.erase(onAirEvents.begin() + static_cast<std::ptrdiff_t>(index));
    // A postponed event is left undisposed, so its object does not return to the free ones here.
    if (!event.isPostponedEvent) event.Dispose();
  }
}

void VexEventManager::ProcessEvent(const VexEventObject& eventObj) {
  if (eventObj.receiverID == VexEventDefine::kToAllUnit) return ProcessTotalUnitEvent(eventObj);
  // Other special addresses also go this way, and are dropped when no unit has that id.
  if (eventObj.receiverID != VexEventDefine::kGlobalEvent) return ProcessUnitEvent(eventObj);
  if (!eventObj.IsValid()) return Trace(kInvalidEvent);
  // Listeners for this type hear of it before the global ones; a listener registered in both lists
  // is called twice.
  Notify(specificEventListeners[eventObj.eventType], eventObj);
  Notify(globalEventListeners, eventObj);
}

void VexEventManager::AddToGlobalEventListener(VexIEventListener& eventListener) {
  if (std::ranges::find(globalEventListeners, &eventListener) == globalEventListeners.end()) {
    globalEventListeners.push_back(&eventListener);
  }
}

void VexEventManager::RemoveFromGlobalEventListener(VexIEventListener& eventListener) {
  std::erase(globalEventListeners, &eventListener);
}

void VexEventManager::AddToSpecificEventListener(VexEventDefine::Type eventType,
                                                 VexIEventListener& eventListener) {
  // Repeats are kept, unlike in the global list: a listener added twice for a type is called
  // twice.
  specificEventListeners[eventType].push_back(&eventListener);
}

void VexEventManager::RemoveFromSpecificEventListener(VexEventDefine::Type eventType,
                                                      VexIEventListener& eventListener) {
  Listeners& listeners = specificEventListeners[eventType];
  const auto found = std::ranges::find(listeners, &eventListener);
  // Takes away one registration, so a listener added twice must be removed twice.
  if (found != listeners.end()) listeners.erase(found);
}

}  // namespace kv

// One message on the event bus.
#pragma once

#include <array>
#include <string>

#include "battle/world/events/vex_event_define.h"
#include "engine/core/math.h"

namespace kv {

class EntityObject;

class VexEventObject {
 public:
  template <typename T>
  using Arguments = std::array<T, VexEventDefine::kMaxArgs>;

  // A record for an event that is handed straight to its receiver.
  static VexEventObject& GetInstantEventObject();

  // Unit ids and component slots, or the special values of VexEventDefine.
  int senderID = 0;
  int senderComponent = 0;
  int receiverID = 0;
  int receiverComponent = 0;
  VexEventDefine::Type eventType = VexEventDefine::Type::Invalid;
  std::string description;
  bool isTrashed = true;          // Free in the pool.
  bool isPostponedEvent = false;  // Stays out of the pool after its delivery.
  double sendingTime = 0;         // Fixed time.
  double arrivalTime = 0;
  Arguments<bool> boolArg{};
  Arguments<int> intArg{};
  Arguments<float> floatArg{};
  Arguments<Vec2> vecTwoArg{};
  Arguments<Vec3> vecThreeArg{};

  void Initialize() { *this = VexEventObject(); }
  void Dispose() { Initialize(); }
  // A copy without the description and the postponement.
  VexEventObject Clone() const;
  bool IsValid() const;
  bool IsSendingToAllComponent() const {
    return receiverComponent == VexEventDefine::kAllComponent;
  }

  void SendingSelf(const EntityObject* selfEntity);
  void SendTo(const EntityObject& sender, const EntityObject& receiver);
  void SetReceivingTimeAsNow() { SetTimeDelayed(0); }
  void SetTimeDelayed(float delayedTime);
  void Postpone() { isPostponedEvent = true; }
};

}  // namespace kv

/*
 * Checks when the event bus hands out an event, who receives it, and how a unique code is packed.
 * The fixture has a bus of its own: Send fills an event taken from it and queues it, and Deliver
 * lets battle time pass before running a single bus update. What arrives therefore depends on the
 * delay and the time played. Receivers are either listeners registered on the bus or components on
 * placed units.
 */
#include <gmock/gmock.h>

#include "battle/support/battle_test.h"
#include "battle/world/events/vex_event_manager.h"
#include "battle/world/events/vex_unique_code_info.h"

namespace kv {
namespace {

using testing::ElementsAre;
using EventType = VexEventDefine::Type;

// The handler must be set before an event can arrive, because calling an empty std::function
// throws.
struct Listener final : VexIEventListener {
  void OnEvent(const VexEventObject& event) override { handler(event); }
  std::function<void(const VexEventObject&)> handler;
};

// Sits in a slot that units leave empty.
struct Probe final : VexComponentBase {
  // This type is the number that a sender gives as receiverComponent to reach the probe.
  void SetType() override { type = Type::AiBase; }
  void OnEvent(const VexEventObject& /*event*/) override { ++count; }
  int count = 0;
};

class EventBusTest : public BattleTest {
 protected:
  // The returned reference is used after sending, to postpone the event or to see whether the bus
  // has trashed it.
  VexEventObject& Send(int receiver, int component, float delay, int number = 0) {
    VexEventObject& event = *bus.GetEventObject();
    event.eventType = EventType::LevelUp;
    event.receiverID = receiver;
    event.receiverComponent = component;
    event.intArg[0] = number;
    event.SetTimeDelayed(delay);
    bus.SendEvent(event);
    return event;
  }
  // Time must move before the update. With 0 seconds not even an event without delay is handed
  // out.
  void Deliver(float seconds) {
    Play(seconds);
    bus.UpdateStep();
  }

  VexEventManager bus;
};

TEST_F(EventBusTest, DueEventsArriveInOrderWhileHandlersChangeTheBus) {
  std::vector<int> heard;
  Listener global;
  Listener once;
  global.handler = [&](const VexEventObject& event) { heard.push_back(event.intArg[0]); };
  // This runs inside the bus's own dispatch: the listener takes itself off the list and queues
  // number 4. That event waits for the next update, where it comes after number 1, which was sent
  // earlier.
  once.handler = [&](const VexEventObject&) {
    bus.RemoveFromSpecificEventListener(EventType::LevelUp, once);
    Send(VexEventDefine::kGlobalEvent, 0, 0, 4);
  };
  bus.AddToGlobalEventListener(global);
  // Adding the same listener twice has no effect, or each number would be heard twice.
  bus.AddToGlobalEventListener(global);
  bus.AddToSpecificEventListener(EventType::LevelUp, once);

  const VexEventObject& late = Send(VexEventDefine::kGlobalEvent, 0, 0.5f, 1);
  Send(VexEventDefine::kGlobalEvent, 0, 0, 2);
  VexEventObject& postponed = Send(VexEventDefine::kGlobalEvent, 0, 0, 3);
  postponed.Postpone();
  Deliver(0);
  EXPECT_TRUE(heard.empty());
  Deliver(0.1f);
  EXPECT_THAT(heard, ElementsAre(2, 3));
  Deliver(0.5f);
  EXPECT_THAT(heard, ElementsAre(2, 3, 1, 4));
  EXPECT_TRUE(late.isTrashed);
  // Number 3 was heard like the others, yet its object is kept, while that of number 1 is trashed.
  EXPECT_FALSE(postponed.isTrashed);
}

TEST_F(EventBusTest, UnitEventsFindTheirSlotOrAreDropped) {
  StartEmpty();
  UnitEntity& first = PlaceUnit(1002, Team::Blue, kZero);
  // This unit gets no probe and stands between the two that have one, which is what cuts the third
  // case short.
  PlaceUnit(1002, Team::Blue, kZero);
  UnitEntity& third = PlaceUnit(1002, Team::Blue, kZero);
  const Probe& firstProbe = *first.Object().AddComponent<Probe>();
  const Probe& thirdProbe = *third.Object().AddComponent<Probe>();
  constexpr int kSlot = static_cast<int>(VexComponentBase::Type::AiBase);

  const struct {
    int receiver;
    int component;
    int firstCount;
    int thirdCount;
  } cases[] = {
      {third.instanceID, kSlot, 0, 1},
      {VexEventDefine::kToAllUnit, VexEventDefine::kAllComponent, 1, 2},
      {VexEventDefine::kToAllUnit, kSlot, 2, 2},  // It stops at the unit without that component.
      {first.instanceID, VexEventDefine::kInvalidComponent, 2, 2},
      {first.instanceID, 99, 2, 2},
      {999, kSlot, 2, 2},
  };
  // The probes are not reset, so each row holds running totals and the order of the rows matters.
  // The last three rows reach nobody and leave the counts at 2 and 2.
  for (const auto& [receiver, component, firstCount, thirdCount] : cases) {
    Send(receiver, component, 0);
    Deliver(0.1f);
    EXPECT_EQ(std::pair(firstProbe.count, thirdProbe.count), std::pair(firstCount, thirdCount))
        << receiver << ", " << component;
  }
}

TEST(UniqueCode, PacksAndSplitsItsParts) {
  // The first part fills the top byte, the second the next byte and the third the low 16 bits.
  EXPECT_EQ(VexUniqueCodeInfo(1, 2, 3).Code(), 0x01020003);
  // The first part is read back as signed and the other two as unsigned; a signed byte would turn
  // 200 into -56.
  EXPECT_EQ(VexUniqueCodeInfo(-1, 200, 65535).ToStringSplit(), "-1, 200, 65535");
}

}  // namespace
}  // namespace kv

/*
 * Fills in and checks the single messages that the event bus carries. A record gets its two ends
 * from SendTo or SendingSelf and its times from SetTimeDelayed, and IsValid tells whether ids and
 * type are set. The setters may run in any order, since each writes its own fields and leaves the
 * others as the record held them. One record, instantObj, is shared by all callers of
 * GetInstantEventObject.
 */
#include "battle/world/events/vex_event_object.h"

#include "battle/world/entity_object.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

// A reference to this record stays good for the whole run, though the next user writes over what
// it holds.
VexEventObject instantObj;
// Gives GlobalReset the callback that puts the shared record back to its defaults, so that old ids
// and arguments do not linger in it.
const GlobalReset kReset([] { instantObj.Initialize(); });

}  // namespace

// The type's number is the index into the tables, so their entries must keep the order of the
// enum: number 3 gives "PlaySound".
std::string_view VexEventDefine::ToString(Type type) {
  // The types come in two runs of numbers.
  static constexpr std::string_view kFromAny[] = {"Any",
                                                  "ShowMeshEffect",
                                                  "ShowParticleEffect",
                                                  "PlaySound",
                                                  "Global_OnUnitDeath",
                                                  "Global_OnCrystalDeath",
                                                  "Global_OnSkillAttack",
                                                  "Global_OnGettingSupplyItem",
                                                  "Move_Camera_To_Hero",
                                                  "BuyHeroItem",
                                                  "SellHeroItem",
                                                  "LevelUp",
                                                  "ChageStatus",
                                                  "UseSkillSelf",
                                                  "UseSkillOnTarget",
                                                  "UseSkillOnGround",
                                                  "UseSkillToDirection",
                                                  "ProvidePathToAI"};
  static constexpr std::string_view kFromSkillUsingStarted[] = {"SkillUsingStarted",
                                                                "SkillUsingEnded",
                                                                "IncreaseSkillLevel",
                                                                "OnPhysicalDamage",
                                                                "OnSkillDamage",
                                                                "SkillEvent",
                                                                "RecoverSkillCoolTime",
                                                                "ReduceSkillCoolTime",
                                                                "StunEncountered",
                                                                "RecoveredFromStun",
                                                                "OnAlive",
                                                                "OnDeath",
                                                                "StartingPathFinding",
                                                                "ArrivedAtPosition",
                                                                "TargetEncountered",
                                                                "CannotFindPath",
                                                                "MoveToPosition",
                                                                "GoToTarget",
                                                                "StopPathFinding",
                                                                "RemoveBuff",
                                                                "ReturnComplete"};
  const auto number = static_cast<size_t>(type);
  if (number < std::size(kFromAny)) return kFromAny[number];
  // The subtraction is unsigned. A number between the two runs wraps round to a huge value, fails
  // the next test and ends as "Invalid" without a check of its own.
  const size_t later = number - static_cast<size_t>(Type::SkillUsingStarted);
  return later < std::size(kFromSkillUsingStarted) ? kFromSkillUsingStarted[later] : "Invalid";
}

// Nothing is cleared on the way out: the caller finds the fields as the last use left them.
VexEventObject& VexEventObject::GetInstantEventObject() { return instantObj; }

// Ids, arguments, both times and isTrashed carry over, so a clone of a free record is marked free
// as well.
VexEventObject VexEventObject::Clone() const {
  VexEventObject copy = *this;
  copy.description.clear();
  copy.isPostponedEvent = false;
  return copy;
}

// A new record fails here until its type is set, because eventType starts as Invalid. The
// component slots are not looked at.
bool VexEventObject::IsValid() const {
  return senderID != VexEventDefine::kInvalidID && receiverID != VexEventDefine::kInvalidID &&
         eventType != VexEventDefine::Type::Invalid;
}

// On null, both ids keep their earlier values, and a line is logged only when the debug option is
// on.
void VexEventObject::SendingSelf(const EntityObject* selfEntity) {
  if (selfEntity) {
    SendTo(*selfEntity, *selfEntity);
  } else if (BuildOptionDefine::useDebugLog) {
    Log::Info("Sender is NULL!");
  }
}

// Only the ids are taken, so the record holds no pointer to either entity. The component slots are
// left to the caller.
void VexEventObject::SendTo(const EntityObject& sender, const EntityObject& receiver) {
  senderID = sender.instanceID;
  receiverID = receiver.instanceID;
}

// Both times are stamped afresh, so a second call counts from its own moment and does not add to
// the first delay. At fixed time 12, a delay of 0.5 gives an arrival at 12.5.
void VexEventObject::SetTimeDelayed(float delayedTime) {
  sendingTime = Time::Fixed();
  arrivalTime = sendingTime + delayedTime;
}

}  // namespace kv

/*
 * Keeps a hero within reach of a recorded point: the wait raises isGoneTooFar once the unit is too
 * far from it, and the flag stays up until the tree clears it or the unit starts to act again.
 */
#include "ai/vex_vevuzevo_ai.h"

#include "ai/runtime/bindings.h"
#include "battle/world/unit_entity.h"

namespace kv {

const Bindings& VexVevuzevoAI::GetBindings() const {
  static const Bindings table = [this] {
    using Agent = VexVevuzevoAI;
    Bindings bindings = VexHeroAI::GetBindings();
    KV_ACTION(RecordCurrentPosition);
    KV_ACTION_WITH_INIT(SetTrueWhenGoneTooFar);
    KV_ACTION(DidGoneTooFar);
    KV_ACTION(SetRetreatPosition);
    KV_ACTION(ClearRetreatPoint);
    return bindings;
  }();
  return table;
}

void VexVevuzevoAI::OnUnitAliveProcess() {
  VexHeroAI::OnUnitAliveProcess();
  isGoneTooFar = false;
}

TreeResult VexVevuzevoAI::TickRecordCurrentPositionAction() {
  retreatPosition = unitEntity.Position();
  return Success;
}

TreeResult VexVevuzevoAI::TickSetTrueWhenGoneTooFarAction() {
  if (!retreatRangeCheckCounter.IsDue()) return Running;
  // Squared on both sides; a unit exactly at the limit already counts as too far.
  if (SqrDistance(retreatPosition, unitEntity.Position()) < kMaxRetreatDistPow) return Running;
  isGoneTooFar = true;
  return Success;
}

TreeResult VexVevuzevoAI::TickSetRetreatPositionAction() {
  // The move action reads this field, so it must be set before that action starts.
  onMoveDestination = retreatPosition;
  return Success;
}

TreeResult VexVevuzevoAI::TickClearRetreatPointAction() {
  isGoneTooFar = false;
  return Success;
}

}  // namespace kv

/*
 * Runs a unit through two agents. The top agent's tree ticks the per-type agent's tree through
 * TickProcessUnitTreeAction, and Process then drives that agent's path follower. Scans and calls
 * for help choose onTargetUnit, and the lane actions choose onMoveDestination; the move, chase and
 * attack actions then work on these, with an Init that sets flags and a Tick that waits on them.
 * OnUnitAliveProcess has to run on the top agent before the lane actions can do anything, since it
 * hands the per-type agent its waypoints and first index.
 */
#include "ai/vex_unit_base_ai.h"

#include "ai/bl_unit_ai.h"
#include "ai/runtime/behavior_tree.h"
#include "ai/vex_component_ai.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/unit_range.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/basis_buff.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/departures.h"
#include "combat/combat.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace kv {
namespace {

using Animation = Data::AnimationDefine;

// Waypoint 0 is where a lane begins, and is never walked to.
constexpr int kFirstWaypoint = 1;
// A unit that has finished its lane and strays farther than this from its end walks back.
constexpr float kLaneEndRadius = 4;
// Once this long has passed since the unit turned on a hero, the aggravation flag is dropped and
// the mark may be shown again.
constexpr double kAggravationSeconds = 1;
constexpr int kSwingsBeforeNeutralSkill = 3;
constexpr int kSwingsBeforeMonsterSkill = 6;

// A null unit counts as off the field, so callers can pass an empty target.
bool IsOnField(const UnitEntity* unit) { return unit && unit->isAlive && unit->IsActivated(); }

// Looks at bits 16 to 23 alone: 13107200 is 200 << 16 and matches, and so does 13107205, because
// the low 16 bits are shifted out.
bool IgnoresCallsForHelp(int code) { return (code >> 16 & 0xFF) == 200; }

// Two names used by the trees differ from the enumerators they mean. The rest go to the parser,
// and an empty result makes TickPlayAnimAction do nothing.
std::optional<Animation> AnimationNamed(std::string_view name) {
  if (name == "Stand") return Animation::Idle;
  if (name == "Walk") return Animation::Run;
  return Data::ParseAnimation(name);
}

// The id is a deduced type because scans are bound under both action and decorator ids. A null
// init means that the node has no first step.
template <auto tick, auto init = nullptr>
void BindScan(Bindings& bindings, auto id) {
  bindings.Bind<VexUnitBaseAI, tick, init>(id);
}

void BindScans(Bindings& bindings) {
  using Agent = VexUnitBaseAI;
  using namespace EnemyScan;
  using enum Agent::Reach;
  using enum BLUnitAI::ActionType;
  // Given to the waits alone. It makes the shared cadence due, so a wait scans on its first tick
  // instead of sitting out the rest of an interval.
  constexpr auto kInit = &Agent::InitSetTrueWhenEnemy;

  BindScan<&Agent::TickCheckEnemy<GetAll, Sight>>(bindings, CheckEnemyOnSight_All);
  BindScan<&Agent::TickCheckEnemy<GetAll, AttackRange>>(bindings, CheckEnemyOnAttackRange_All);
  BindScan<&Agent::TickCheckEnemy<GetHeroLast, Sight>>(bindings, CheckEnemyOnSight_HeroLast);
  BindScan<&Agent::TickCheckEnemy<GetHeroLast, AttackRange>>(bindings,
                                                             CheckEnemyOnAttackRange_HeroLast);
  BindScan<&Agent::TickCheckEnemy<GetStructureOnly, Sight>>(bindings, CheckEnemyOnSightStructure);
  BindScan<&Agent::TickSetTrueWhenEnemy<GetHeroLast, Sight>, kInit>(
      bindings, SetTrueWhenEnemyOnSight_HeroLast);
  BindScan<&Agent::TickSetTrueWhenEnemy<GetStructureOnly, Sight>, kInit>(
      bindings, SetTrueWhenEnemyOnSightStructure);
  BindScan<&Agent::TickWhileNoEnemy<GetHeroLast, AttackRange>>(
      bindings, BLUnitAI::DecoratorType::WhileEnemyNotOnAttackRange_HeroLast);
}

}  // namespace

VexUnitBaseAI::VexUnitBaseAI(UnitEntity& unit)
    : unitEntity(unit), pathfindingControlMachine(unit) {}

VexUnitBaseAI::~VexUnitBaseAI() = default;

const Bindings& VexUnitBaseAI::GetBindings() const {
  static const Bindings table = [this] {
    using Agent = VexUnitBaseAI;
    Bindings bindings = VexAIBase::GetBindings();
    KV_ACTION_WITH_INIT(ProcessUnitTree);
    KV_ACTION(OnUnitAliveProcess);
    KV_ACTION(IsGameActive);
    KV_DECORATOR(WhileGameActive);
    KV_ACTION(SuperChecker);

    KV_ACTION(IsUnitAlive);
    KV_ACTION(IsUnitActive);
    KV_ACTION(IsUnitAliveAndActive);
    KV_ACTION(SetFalseWhenAlive);
    KV_ACTION(SetFalseWhenNotAlive);
    KV_ACTION(SetFalseWhenActive);
    KV_ACTION(SetFalseWhenNotActive);
    KV_ACTION(SetFalseWhenAliveAndActive);
    KV_ACTION(SetFalseWhenNotAliveOrNotActive);
    KV_ACTION(IsOnStun);
    KV_ACTION(WaitForStunToHeal);
    KV_DECORATOR(OnNotStunned);
    KV_ACTION(IsSelfAttackAvailable);
    KV_ACTION(SetTrueWhenSelfAttackAvailable);
    KV_ACTION(SetTrueWhenSelfAttackNotAvailable);
    KV_ACTION(SetTrueWhenSpecialSkillIsInProcess);
    KV_ACTION(SetTrueWhenSpecialSkillIsNotInProcess);

    BindScans(bindings);
    KV_ACTION(IsTargetAlive);
    KV_ACTION(SetTrueWhenTargetIsDead);
    KV_ACTION(IsTargetOnAttackRange);
    KV_ACTION(IsTargetOnSightRange);
    KV_ACTION_WITH_INIT(SetTrueWhenTargetOnAttackRange);
    KV_ACTION_WITH_INIT(SetTrueWhenTargetOutOfSightRange);

    KV_ACTION_WITH_INIT(MoveToDestination);
    KV_ACTION_WITH_INIT(ChaseTarget);
    KV_ACTION_WITH_INIT(NormalAttack);
    KV_ACTION(PlayAnim);
    KV_ACTION(UseTownPortal);
    KV_ACTION(IsCurrentUnitCloseToBase);

    KV_ACTION(IsNearHeroAbused);
    KV_DECORATOR(WhileHeroNotAbused);
    KV_ACTION(SetTrueWhenNearHeroBeenAbused);
    KV_ACTION(SetAbusingHeroAsTarget);
    KV_ACTION(FinishHelpingHero);

    KV_ACTION(SetNextPath);
    KV_ACTION(SetNextPathToFastestPath);
    KV_ACTION(CalculatePathToFinal);
    KV_ACTION(IncrementPathIndex);
    KV_ACTION(IsOnFinalPath);
    KV_ACTION(SetTrueWhenOnFinalPath);
    KV_ACTION(PathIndexToZero);
    return bindings;
  }();
  return table;
}

// The root tree.

void VexUnitBaseAI::Process() {
  VexAIBase::Process();
  // Comes after the tree, so the follower already knows of a move or chase ordered in this same
  // pass.
  if (subAITree) subAITree->pathfindingControlMachine.CalculateOut();
}

void VexUnitBaseAI::OnUnitAliveProcess() {
  // A per-type agent has no agent below it and stops here; its lane is filled in by the top agent
  // that owns it.
  if (!subAITree) return;
  subAITree->OnUnitAliveProcess();
  subAITree->listOfPath = LaneTable::Lane(unitEntity.force, subAITree->currentRouteDirection);
  // The lane starts over after a stun as well. TickSetNextPathAction then skips the waypoints the
  // unit has already passed, so it does not walk back.
  subAITree->currentPathIndex = kFirstWaypoint;
}

void VexUnitBaseAI::ForgetLastLife() {
  ResetTree();
  TickFinishHelpingHeroAction();
  if (subAITree) subAITree->ForgetLastLife();
}

TreeResult VexUnitBaseAI::InitProcessUnitTreeAction() {
  // Each time the root tree enters this action the per-type tree starts afresh, rather than going
  // on from a node it was in before.
  if (subAITree) subAITree->ResetTree();
  return Success;
}

TreeResult VexUnitBaseAI::TickProcessUnitTreeAction() {
  // The result is passed up unchanged, so the root tree stays in this action for as long as the
  // per-type tree is running.
  if (subAITree) return subAITree->TickTree();
  Log::Info("Unit Tree is not Setted");
  return Success;
}

TreeResult VexUnitBaseAI::TickOnUnitAliveProcessAction() {
  OnUnitAliveProcess();
  return Success;
}

// The unit's own state.

bool VexUnitBaseAI::IsAlive() const { return unitEntity.isAlive; }

bool VexUnitBaseAI::IsActive() const { return unitEntity.IsActivated(); }

bool VexUnitBaseAI::IsStunned() const {
  return unitEntity.basicBuff->IsBuffActive(BasisBuffDefine::Type::Stunned);
}

bool VexUnitBaseAI::IsSilenced() const {
  return unitEntity.basicBuff->IsBuffActive(BasisBuffDefine::Type::Silence);
}

bool VexUnitBaseAI::IsUsingSkill() const { return unitEntity.combat->IsSkillProcessing(); }

// The target.

float VexUnitBaseAI::Range(Reach reach) const {
  // Slot 0 is the normal attack, the same slot that TickNormalAttackAction uses, so the range
  // checked is that of the swing.
  return reach == Reach::Sight ? UnitEntity::Sight() : unitEntity.combat->AttackRange(0);
}

bool VexUnitBaseAI::Scan(EnemyScan::Picker pick, Reach reach) {
  onTargetUnit = pick(unitEntity, Range(reach));
  return onTargetUnit;
}

bool VexUnitBaseAI::IsTargetIn(Reach reach) const {
  return VexUtility::CheckTargetIsInRange(&unitEntity, onTargetUnit, Range(reach));
}

TreeResult VexUnitBaseAI::TickIsTargetStructureAction() {
  return Test(onTargetUnit && onTargetUnit->IsStructure());
}

// A dead target is dropped too, or the unit would set out after it once it has respawned.
TreeResult VexUnitBaseAI::TickIsTargetAliveAction() {
  if (IsOnField(onTargetUnit) && EnemyScan::CanBePursued(*onTargetUnit)) return Success;
  onTargetUnit = nullptr;
  return Failure;
}

TreeResult VexUnitBaseAI::TickSetTrueWhenTargetIsDeadAction() {
  // A missing target ends the wait too. The call for help is closed along with it, but
  // onTargetUnit is left as it was.
  return IsOnField(onTargetUnit) ? Running : TickFinishHelpingHeroAction();
}

TreeResult VexUnitBaseAI::TickSetTrueWhenTargetOnAttackRangeAction() {
  // The cadence is asked first, so between due ticks the range is not measured and the wait simply
  // goes on.
  return SucceedWhen(targetAttackRangeCheckCounter.IsDue() && IsTargetIn(Reach::AttackRange));
}

TreeResult VexUnitBaseAI::TickSetTrueWhenTargetOutOfSightRangeAction() {
  if (!targetSightRangeCheckCounter.IsDue()) return Running;
  const bool isLost = !IsTargetIn(Reach::Sight);
  // The flag falls when the target is lost or its second is up. If the unit turned at 10.0, the
  // first due check at 11.0 or later clears it, even with the target still in sight.
  if (isLost || Time::Fixed() - champAggravationTime >= kAggravationSeconds)
    isChampAggravation = false;
  return SucceedWhen(isLost);
}

// Moving and fighting.

void VexUnitBaseAI::GotoPosition(Vec3 position) {
  // True begins a new order; KeepWalking passes false on each later tick to carry on with it.
  pathfindingControlMachine.GoToPosition(position, true);
  isMoving = true;
  unitEntity.PlayAnimation(Animation::Run);
}

void VexUnitBaseAI::AutoMovingStopInit() {
  onTargetUnit = &unitEntity;
  isMoving = false;
}

TreeResult VexUnitBaseAI::KeepWalking() {
  pathfindingControlMachine.GoToPosition(onMoveDestination, false);
  unitEntity.PlayAnimation(Animation::Run);
  return Running;
}

TreeResult VexUnitBaseAI::InitMoveToDestinationAction() {
  // A unit already at its goal gives no order, so the first tick succeeds and a recall in progress
  // is not interrupted.
  if (SamePosition(onMoveDestination, unitEntity.Position())) {
    isMoving = false;
  } else {
    GotoPosition(onMoveDestination);
    InterruptTownPortal();
  }
  return Success;
}

TreeResult VexUnitBaseAI::TickMoveToDestinationAction() {
  // MovingStoppedEvent clears isMoving when the follower arrives or is stopped, and the next tick
  // ends the action.
  if (isMoving) return KeepWalking();
  unitEntity.PlayAnimation(Animation::Idle);
  return Success;
}

TreeResult VexUnitBaseAI::InitChaseTargetAction() {
  pathfindingControlMachine.FollowTarget(onTargetUnit, true);
  isMoving = true;
  unitEntity.PlayAnimation(Animation::Run);
  InterruptTownPortal();
  // Only a minion going after a hero is aggravated. Any other chase clears the flag, so the mark
  // can appear again the next time.
  if (unitEntity.IsMinion() && onTargetUnit && onTargetUnit->IsHero()) {
    Aggravate();
  } else {
    isChampAggravation = false;
  }
  return Success;
}

TreeResult VexUnitBaseAI::TickChaseTargetAction() {
  if (!isMoving) return Success;
  pathfindingControlMachine.FollowTarget(onTargetUnit, false);
  return Running;
}

TreeResult VexUnitBaseAI::InitNormalAttackAction() {
  // The tests run from left to right, and IsAvailableNeutralSkill resets the swing count when it
  // says yes. It must stay behind the neutral test, or other units would lose their count here.
  skillAttackBoolean = unitEntity.IsNeutral() && IsAvailableNeutralSkill() &&
                       unitEntity.combat->IsActiveSkillProcessing() && UseMonsterSkill();
  // The flag can keep its old value when a skill was chosen, because the tick looks at
  // skillAttackBoolean first.
  if (!skillAttackBoolean) normalAttackingBoolean = false;
  return Success;
}

// Each tick is in one of three states: waiting for a skill to end, waiting for its own swing to
// end, or still trying to start that swing. Having no target, a dead one or being silenced gives
// Success, so the tree moves on instead of waiting for a swing that cannot start.
TreeResult VexUnitBaseAI::TickNormalAttackAction() {
  const bool isSwinging = unitEntity.combat->IsNormalAttackProcessing();
  if (skillAttackBoolean) return SucceedWhen(!IsUsingSkill());
  if (normalAttackingBoolean) return SucceedWhen(!isSwinging);
  if (!onTargetUnit || onTargetUnit->IsDead() || IsSilenced()) return Success;
  // A swing from an earlier run may still be going on, and it has to finish before a new one is
  // asked for.
  if (isSwinging) return Running;

  if (!unitEntity.UseSkill(0, onTargetUnit.Get())) {
    // A target in a bush would be refused for ever, and keep the unit from every other.
    if (onTargetUnit && onTargetUnit->isHideBush) onTargetUnit = nullptr;
    return Success;
  }
  normalAttackingBoolean = true;
  // Only swings that were accepted count towards a skill; a refused one has returned above.
  ++normalAttackCount;
  return Running;
}

bool VexUnitBaseAI::TakeSwings(int count) {
  // With a count of 3, two swings answer no and stay at 2, while four answer yes and go to 0. The
  // extra swing is not carried over.
  if (normalAttackCount < count) return false;
  normalAttackCount = 0;
  return true;
}

bool VexUnitBaseAI::IsAvailableNeutralSkill() { return TakeSwings(kSwingsBeforeNeutralSkill); }

bool VexUnitBaseAI::IsAvailableMonsterSkill() {
  // TakeSwings comes last because a yes spends the count; a unit that fails an earlier test keeps
  // its swings.
  return !unitEntity.IsDead() && !IsStunned() && unitEntity.code == 0 &&
         TakeSwings(kSwingsBeforeMonsterSkill);
}

bool VexUnitBaseAI::UseMonsterSkill() {
  unitEntity.UseSkill(1, nullptr);
  // The answer does not depend on UseSkill. If no skill is running afterwards, the attack action
  // succeeds on its next tick.
  return true;
}

TreeResult VexUnitBaseAI::TickPlayAnimAction(const NodeOutline& node) {
  const std::optional<Animation> animation = AnimationNamed(node.text);
  // The comparison is with the last animation this action played, not with one started by walking
  // or chasing.
  if (!unitEntity.selfAnimation || !animation || animation == currentAni) return Success;
  // The root tree passes through its dead branch on the way out of every stun.
  if (animation == Animation::Die && IsAlive()) return Success;
  currentAni = *animation;
  unitEntity.PlayAnimation(currentAni);
  return Success;
}

// Going home.

bool VexUnitBaseAI::StartTownPortal() {
  if (unitEntity.buff->GetActive<BuffTownPortal>()) return false;
  unitEntity.buff->Apply<BuffTownPortal>(&unitEntity);
  return true;
}

void VexUnitBaseAI::InterruptTownPortal() { unitEntity.buff->RemoveBuff(BuffTownPortal::kCode); }

TreeResult VexUnitBaseAI::TickUseTownPortalAction() {
  StartTownPortal();
  return Success;
}

const Transform* VexUnitBaseAI::HomeAnchor() const {
  const VexTerrainMap::Base* base =
      GameWorld::Singleton()->terrainMap->GetBaseInfo(unitEntity.force);
  // A base must list at least one hero position, since front() is undefined on an empty list.
  return base ? base->posHero.front() : nullptr;
}

TreeResult VexUnitBaseAI::TickIsCurrentUnitCloseToBaseAction() {
  const Transform* home = HomeAnchor();
  // Squared distance, so the limit is one unit: a level offset of 0.6 and 0.7 gives 0.85 and
  // passes. Without a home the test fails.
  return Test(home && SqrDistance(home->Position(), unitEntity.Position()) < 1);
}

// Calls for help.

void VexUnitBaseAI::HeroAbused(UnitEntity& attacker) {
  // A newer call replaces the one being held.
  if (!IgnoresCallsForHelp(unitEntity.code)) abusedAllyHero = &attacker;
}

void VexUnitBaseAI::Aggravate() {
  // The mark is shown only when the flag goes up, but the time below restarts on every call.
  if (!isChampAggravation) unitEntity.AI()->ShowAggro();
  isChampAggravation = true;
  champAggravationTime = Time::Fixed();
}

TreeResult VexUnitBaseAI::TickSetTrueWhenNearHeroBeenAbusedAction() {
  // A dead attacker is forgotten, so the wait goes on until another call comes in.
  if (abusedAllyHero && !abusedAllyHero->isAlive) abusedAllyHero = nullptr;
  return SucceedWhen(abusedAllyHero);
}

TreeResult VexUnitBaseAI::TickSetAbusingHeroAsTargetAction() {
  onTargetUnit = abusedAllyHero;
  // The guard keeps the aggravation time from restarting whenever this action is repeated.
  if (!isChampAggravation) Aggravate();
  return Success;
}

TreeResult VexUnitBaseAI::TickFinishHelpingHeroAction() {
  abusedAllyHero = nullptr;
  isChampAggravation = false;
  return Success;
}

// The lane.

// Skips every waypoint that is no nearer to the lane's end than the unit itself.
TreeResult VexUnitBaseAI::TickSetNextPathAction() {
  // An index below zero means no life has started yet. In that case, or past the lane's end, the
  // old destination stays.
  if (currentPathIndex < 0 || IsPastLaneEnd()) return Success;
  const float distance = SqrDistance(unitEntity.Position(), listOfPath.back().position);
  for (int index = currentPathIndex; index < std::ssize(listOfPath); ++index) {
    // Both are squared distances to the lane's end. A unit 50 away has 2500, so waypoints at 3600
    // and 2500 are skipped and one at 1600 is taken. If none is nearer, the index stays.
    if (listOfPath[index].distance < distance) {
      currentPathIndex = index;
      break;
    }
  }
  onMoveDestination = listOfPath[currentPathIndex].position;
  return Success;
}

TreeResult VexUnitBaseAI::TickIncrementPathIndexAction() {
  ++currentPathIndex;
  return Success;
}

TreeResult VexUnitBaseAI::TickIsOnFinalPathAction() {
  // An empty lane also counts as past its end, so it must be ruled out before back() is called.
  if (IsPastLaneEnd() && !listOfPath.empty() &&
      Distance(unitEntity.Position(), listOfPath.back().position) > kLaneEndRadius) {
    // Puts the last waypoint back in play. With 5 waypoints, index 5 and the unit 6 away from the
    // end, the index becomes 4, the test below fails and the unit can walk back.
    currentPathIndex = static_cast<int>(listOfPath.size()) - 1;
  }
  return Test(IsPastLaneEnd());
}

TreeResult VexUnitBaseAI::TickPathIndexToZeroAction() {
  // Despite the name, the start is waypoint 1, or an index reserved through SetCurrentPathIndex. A
  // reserved index is used once.
  currentPathIndex = reservedPathIndex == kNoIndex ? kFirstWaypoint : reservedPathIndex;
  reservedPathIndex = kNoIndex;
  return Success;
}

VexMinionAITree::VexMinionAITree(UnitEntity& unit) : VexUnitBaseAI(unit) {
  // The tree is made against this agent, so it is set in the body, after the base has been built.
  SetTree(BLUnitAI::InstantiateTree(BLUnitAI::TreeType::AICollection_UnitBase, *this));
}

VexTowerAITree::VexTowerAITree(UnitEntity& unit) : VexUnitBaseAI(unit) {
  SetTree(BLUnitAI::InstantiateTree(BLUnitAI::TreeType::AICollection_Tower, *this));
}

}  // namespace kv

/*
 * Steps a unit's agents on each update, swaps them when the AI type changes, and turns damage into
 * notices for those that should react. baseAI is the top agent; the lookups go through it to the
 * agent of the unit's type and cast that to the class asked for. Damage to a hero can alert its
 * own agent and the towers and minions near it, while damage to a neutral monster goes to its
 * group, or to its own agent if it has none.
 */
#include "ai/vex_component_ai.h"

#include "ai/vex_ai_builder.h"
#include "ai/vex_hero_ai.h"
#include "ai/vex_monster_ai.h"
#include "ai/vex_player_control_ai.h"
#include "battle/world/game_play_team_info.h"
#include "battle/world/monster_group_manager.h"
#include "battle/world/unit_entity.h"
#include "battle/world/unit_range.h"
#include "combat/look.h"
#include "engine/core/log.h"

namespace kv {
namespace {

constexpr float kAggroMarkSeconds = 2;

// Invalid and IdleUnit fall to the default and give null, on which SetAIType keeps the present
// agents.
std::unique_ptr<VexUnitBaseAI> CreateAgents(VexComponent_AI::AIType type, UnitEntity& unit) {
  using enum VexComponent_AI::AIType;
  switch (type) {
    case Minion: return VexAIBuilder::CreateMinionAI(unit);
    case Hero: return VexAIBuilder::CreateHeroAI(unit);
    case Neutral: return VexAIBuilder::CreateNeutralAI(unit);
    case Player: return VexAIBuilder::CreatePlayerControlAI(unit);
    case Tower: return VexAIBuilder::CreateTowerAI(unit);
    case Vevuzevo: return VexAIBuilder::CreateVevuzevoAI(unit);
    default: return nullptr;
  }
}

}  // namespace

VexComponent_AI::VexComponent_AI() = default;
VexComponent_AI::~VexComponent_AI() = default;

void VexComponent_AI::UpdateStep(float /*deltaTime*/) {
  if (!baseAI || isStop || !IsEnabled()) return;
  baseAI->Process();
  // The change waits until Process has returned, since replacing baseAI earlier would destroy the
  // agents while their trees run. The exchange clears the request, so it is applied once. A
  // stopped or disabled component returns above, and its request stays pending.
  if (changingAIType != AIType::Invalid) SetAIType(std::exchange(changingAIType, AIType::Invalid));
}

// A dead unit's trees are not ticked, so they would otherwise go on where it fell.
void VexComponent_AI::OnUnitActivated() {
  if (baseAI) baseAI->ForgetLastLife();
}

void VexComponent_AI::SetAIType(AIType typeOfAI, bool forced) {
  if (forced || !baseAI) SetAIType(typeOfAI);
}

void VexComponent_AI::SetAIType(AIType typeOfAI) {
  aiType = typeOfAI;
  std::unique_ptr<VexUnitBaseAI> agents = CreateAgents(typeOfAI, *unitEntity);
  if (!agents) return;
  // The new agent knows nothing of the old one's order, and would never cancel it.
  if (VexUnitBaseAI* old = UnitAI()) old->pathfindingControlMachine.Halt();
  baseAI = std::move(agents);
}

VexUnitBaseAI* VexComponent_AI::UnitAI() const { return baseAI ? baseAI->GetSubTree() : nullptr; }

// A dynamic_cast of null gives null, so these lookups also work before any agent exists.
VexHeroAI* VexComponent_AI::HeroAI() const { return dynamic_cast<VexHeroAI*>(UnitAI()); }

VexMonsterAI* VexComponent_AI::MonsterAI() const { return dynamic_cast<VexMonsterAI*>(UnitAI()); }

VexPlayerControlAI* VexComponent_AI::PlayerControlAI() const {
  return dynamic_cast<VexPlayerControlAI*>(UnitAI());
}

void VexComponent_AI::SetUnitAICurrnetPathIndex(int index) {
  if (!baseAI) return;
  Log::Info("SetUnitAICurrentPathIndex VexUnitBaseAI");
  baseAI->SetCurrentPathIndex(index);
}

void VexComponent_AI::OnDamage(UnitEntity* attacker) {
  if (!attacker) return;
  if (unitEntity->IsHero()) {
    OnDamageHero(*attacker);
  } else if (unitEntity->IsNeutral()) {
    OnDamageNeutralMonster(*attacker);
  }
}

void VexComponent_AI::OnDamageHero(UnitEntity& attacker) {
  // A hero's own overload, or a tempted ally, must not turn its towers on their own side.
  if (attacker.force == unitEntity->force) return;

  if (attacker.IsStructure() && HeroAI()) HeroAI()->SetAttackByTower();
  // Only an enemy hero's hit calls for help. Each tower or minion in the victim's team list that
  // is within kHelpRadius is then told of the attacker.
  if (!attacker.IsHero()) return;
  for (const UnitEntity* ally : unitEntity->TeamInfo().unitList) {
    if (!ally->IsTower() && !ally->IsMinion()) continue;
    if (!VexUtility::CheckTargetIsInRange(*ally, *unitEntity, kHelpRadius)) continue;
    if (VexUnitBaseAI* agent = ally->AI()->UnitAI()) agent->HeroAbused(attacker);
  }
}

void VexComponent_AI::OnDamageNeutralMonster(UnitEntity& shooter) {
  // Hits by heroes and by summoned units count. For the latter, the summoned unit itself is passed
  // on as the attacker, not its summoner.
  if (!shooter.IsHero() && !shooter.Summoner()) return;
  if (unitEntity->group > 0) {
    MonsterGroupManager::SingleTon().SetAttackTarget(unitEntity->group, shooter);
  } else if (VexMonsterAI* agent = MonsterAI()) {
    agent->HittingGolem(shooter);
  }
}

void VexComponent_AI::ShowAggro() {
  if (unitEntity->IsMyTeam()) return;
  Look::Shared("Minion_Aggro").On(unitEntity->Top()).Play(kAggroMarkSeconds);
}

}  // namespace kv

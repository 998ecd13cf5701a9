/*
 * Turns a unit's kind and side into a revealer for the fog system, and reads back which sides can
 * see the unit. Initialize makes the revealer only where there is fog; RestartRevealer then
 * switches it on, and UpdateStep keeps its position and isVisible current until StopRevealer.
 * isActive turns true only once a revealer exists, so UpdateStep uses it without a null test.
 */
#include "battle/world/component_fog.h"

#include "battle/world/fog/fog_system.h"
#include "battle/world/unit_entity.h"

namespace kv {
namespace {

constexpr float kHeroOrCitadelSight = 13;
constexpr float kTowerSight = 20;
constexpr float kOtherSight = 5;

float SightOf(const UnitEntity& unit) {
  if (unit.IsTower()) return kTowerSight;
  // The condition is the whole "hero or base" test: both see 13, and a minion or a monster 5.
  return unit.IsHero() || unit.IsBase() ? kHeroOrCitadelSight : kOtherSight;
}

int ForceBitOf(Team team) {
  if (team == Team::Neutral) return Revealer::kNotUsed;
  return team == Team::Blue ? Revealer::kBlue : Revealer::kRed;
}

}  // namespace

bool Component_Fog::Initialize() {
  if (FogSystem::Instance()) CreateRevealer();
  return true;
}

void Component_Fog::CreateRevealer() {
  // A second call keeps the revealer it has and only sets it up again.
  if (!revealer) revealer = FogSystem::Instance()->CreateRevealer();
  const bool isStructure = unitEntity->IsStructure();
  revealer->renderState =
      isStructure ? Revealer::RenderState::OnlyDisplay : Revealer::RenderState::Normal;
  revealer->los = isStructure ? Revealer::LOSChecks::OnlyOnce : Revealer::LOSChecks::Fast;
  revealer->inner = 1;
  revealer->outer = SightOf(*unitEntity);
  RestartRevealer();
}

void Component_Fog::UpdateStep(float /*deltaTime*/) {
  if (!isActive) return;
  revealer->isActive = true;
  ReadVisibility();
}

void Component_Fog::ReadVisibility() {
  revealer->pos = unitEntity->Position();
  const FogSystem* fog = FogSystem::Instance();
  // Structures are visible to both sides wherever they stand, and so is any unit once the fog
  // system is gone.
  if (!fog || revealer->renderState == Revealer::RenderState::OnlyDisplay) {
    isVisible.fill(true);
  } else {
    isVisible = fog->IsVisible(revealer->pos);
  }
}

// At once: a dead unit is not stepped any more.
void Component_Fog::StopRevealer() {
  isActive = false;
  if (revealer) revealer->SwitchOff();
}

void Component_Fog::RestartRevealer() {
  if (!revealer) return;
  isActive = true;
  // This discards an earlier Always, Never or added side.
  SetRevealForceMode(RevealForceMode::MyTeam);
  // Read now, so that visibility is right before the first step.
  ReadVisibility();
}

void Component_Fog::SetRevealForceMode(RevealForceMode mode) {
  if (!revealer) return;
  switch (mode) {
    case RevealForceMode::MyTeam: revealer->force = ForceBitOf(unitEntity->force); break;
    case RevealForceMode::Always: revealer->force = Revealer::kBlue | Revealer::kRed; break;
    case RevealForceMode::Never: revealer->force = Revealer::kNotUsed; break;
    // The two Add modes keep the sides already set: a Blue unit under MyTeam, given AddRed,
    // reveals for both.
    case RevealForceMode::AddBlue: revealer->force |= Revealer::kBlue; break;
    case RevealForceMode::AddRed: revealer->force |= Revealer::kRed; break;
  }
}

bool Component_Fog::IsVisible(Revealer::Force side) const {
  // Only a value naming exactly one side finds that side; both bits together count as neutral,
  // which sees nothing in fog.
  if (side == Revealer::kBlue) return IsVisible(Team::Blue);
  return IsVisible(side == Revealer::kRed ? Team::Red : Team::Neutral);
}

}  // namespace kv

// How a unit is seen, always from the local player's side: fog, bushes, camera and minimap.
#include "battle/presentation/hud/info_ui.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/world/bush_zone.h"
#include "battle/world/component_fog.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/unit_look.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "engine/core/template.h"
#include "engine/render/debug_draw.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/util/vex_utility.h"

namespace kv {
namespace {

// An unknown number gives the static empty list, since a reference to a local one would dangle.
const std::vector<UnitEntity*>& UnitsInBush(int number) {
  static const std::vector<UnitEntity*> kNobody;
  const BushZone* bush = GameWorld::Singleton()->GetBush(number);
  return bush ? bush->IncludedUnits() : kNobody;
}

GameObject* CopyIcon(const GameObject* original, GameObject* list) {
  return original && list ? Instantiate(*original, list) : nullptr;
}

// Heroes and minions copy their side's original into a shared list, while towers and the base use
// the icon that already stands on the map. Index 2 picks "Tower2". An object missing on the way
// gives null.
GameObject* TakeIcon(const UnitEntity& unit, const GameObject& miniMap, int index) {
  const GameObject* side = miniMap.Find(NameOf(unit.force));
  if (!side) return nullptr;
  if (unit.IsHero()) return CopyIcon(side->Find("Hero"), miniMap.Find("HeroList"));
  if (unit.IsMinion()) return CopyIcon(side->Find("Minion"), miniMap.Find("MinionList"));
  if (unit.IsTower()) return side->Find("Tower" + std::to_string(index));
  return unit.IsBase() ? side->Find("Base") : nullptr;
}

}  // namespace

bool UnitEntity::IsMyTeam() const { return force == Info::Game::Singleton().team; }

UnitEntity::VisibleState UnitEntity::CurrentVisibleState() const {
  if (!isAlive) return VisibleState::Normal;
  const Team viewer = Info::Game::Singleton().team;
  // The bush is tested before the fog: an enemy that is found out in a bush is Transparent even
  // where the fog would hide it. Units of the viewer's side in a bush are Transparent too.
  if (bushNumber != kNoBush) {
    return force != viewer && isHideBush ? VisibleState::Hide : VisibleState::Transparent;
  }
  return force == viewer || Fog()->IsVisible(viewer) ? VisibleState::Normal : VisibleState::Hide;
}

void UnitEntity::UpdateVisible() {
  VisibleState state = CurrentVisibleState();
  // A hidden unit stays Hide while it is the target, so selecting it cannot reveal it.
  if (state != VisibleState::Hide && GameWorld::Singleton()->Target() == this) {
    state = VisibleState::Seleted;
  }
  // What HideEntity or UnhideEntity has set therefore holds until the state next changes.
  if (state != visibleState) {
    visibleState = state;
    SetUIVisible(state != VisibleState::Hide);
  }
  // Runs even when the state is unchanged, because a hit or combat transparency alters the look
  // without altering the state.
  UpdateLook();
}

void UnitEntity::SetUIVisible(bool isVisible) {
  isUIVisible = isVisible;
  SetModelHidden(HideReason::Unseen, !isVisible);
  infoUI->SetSeen(isVisible);
}

void UnitEntity::SetModelHidden(HideReason reason, bool isHidden) {
  look->SetHidden(static_cast<int>(reason), isHidden);
}

void UnitEntity::UpdateLook() {
  if (combat->IsTransparent() || bushNumber != kNoBush) {
    look->SetStyle(UnitLook::Style::SeeThrough);
  } else {
    look->SetStyle(combat->IsHittedState() ? UnitLook::Style::Flash : UnitLook::Style::Plain);
  }
}

// Units of opposite sides that share a bush see each other; a side alone in it is hidden.
void UnitEntity::EnterBush(int number) {
  if (bushNumber == number) return;
  bushNumber = number;
  isHideBush = true;
  for (UnitEntity* other : UnitsInBush(number)) {
    // Sides are split by IsMyTeam, so all who are not on the local player's team count as one
    // side. When an enemy joins two hidden allies, all three end with the flag false.
    if (other->IsMyTeam() != IsMyTeam()) isHideBush = other->isHideBush = false;
  }
}

void UnitEntity::ExitBush() {
  if (bushNumber == kNoBush) return;
  const std::vector<UnitEntity*>& remaining = UnitsInBush(bushNumber);
  const auto isAlly = [this](const UnitEntity* other) {
    return other != this && other->IsMyTeam() == IsMyTeam();
  };
  // While an ally is still inside, nothing changes for the others. Otherwise those left are all of
  // the other side, and they become hidden.
  if (std::ranges::none_of(remaining, isAlly)) {
    for (UnitEntity* other : remaining) other->isHideBush = true;
  }
  // Must follow the loop, which sets this unit's flag as well if the list still holds it.
  isHideBush = false;
  bushNumber = kNoBush;
}

bool UnitEntity::VisibleToCamera() {
  const int turn = Info::Game::Singleton().turn;
  // The exchange stores this turn and hands back the one last tested, so later calls in the same
  // turn reuse the answer.
  if (std::exchange(cachedVisibleToCameraTurn, turn) != turn) {
    isVisibleToCamera = VexUtility::IsPositionVisibleToCamera(Position());
  }
  return isVisibleToCamera;
}

void UnitEntity::InitMiniMap(int index) {
  const GameObject* miniMap = UIEventGamePlay::Singleton().miniMap;
  if (miniMapIcon || !miniMap) return;
  GameObject* icon = TakeIcon(*this, *miniMap, index);
  if (!icon) return;
  miniMapIcon = icon->GetComponent<RectTransform>();
  if (RawImage* portrait = icon->GetComponent<RawImage>(); portrait && IsHero()) {
    portrait->SetTexture(unit->Icon());
  }
}

void UnitEntity::DrawDebug() const {
  DebugDraw::WireSphere(Position(), size, kWhite);
  buff->DrawGizmo();
  DebugDraw::WireSphere(Position(), combat->AttackRange(0), Color{1, 0, 0, 1});
}

}  // namespace kv

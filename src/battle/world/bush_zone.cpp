/*
 * Tests the living units of both teams against one fixed box and records who is inside. Membership
 * is kept twice, as the unit's own bushNumber and in includedUnits, so Scan changes both together.
 */
#include "battle/world/bush_zone.h"

#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

BushZone::BushZone(Transform& anchor, int id) : id(id) {
  if (const auto* box = anchor.Object().GetComponent<BoxCollider>())
    bushBounds = box->WorldBounds();
}

void BushZone::UpdateStep() {
  GameWorld& world = *GameWorld::Singleton();
  for (const GamePlayTeamInfo* team : {&world.TeamInfo(), &world.EnemyInfo()}) {
    for (UnitEntity* unit : team->unitList) {
      // A dead unit is skipped, so this step neither adds nor removes it.
      if (unit->isAlive) Scan(*unit);
    }
  }
}

void BushZone::Scan(UnitEntity& unit) {
  // A unit is in one bush at a time: while its number names another bush, this one leaves it
  // alone, even where their boxes overlap.
  if (unit.bushNumber == id && !IsInBushArea(unit.Position())) {
    RemoveUnit(unit);
    unit.ExitBush();
  } else if (unit.bushNumber == UnitEntity::kNoBush && IsInBushArea(unit.Position())) {
    unit.EnterBush(id);
    if (std::ranges::find(includedUnits, &unit) == includedUnits.end()) {
      includedUnits.push_back(&unit);
    } else if (BuildOptionDefine::useDebugLog) {
      Log::Error("부쉬리스트 중복.여기가 문제!!!");
    }
  }
}

}  // namespace kv

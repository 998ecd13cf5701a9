// The ways in which a unit picks an enemy. Each gives the nearest that qualifies, or null; of two
// equally near, the one that joined the battle first.
#pragma once

namespace kv {

class UnitEntity;

namespace EnemyScan {

using Picker = UnitEntity* (*)(const UnitEntity& unit, float range);

// Any enemy but a neutral that the unit's side can see and harm.
UnitEntity* GetAll(const UnitEntity& unit, float range);
// The same, but a hero only when there is nobody else.
UnitEntity* GetHeroLast(const UnitEntity& unit, float range);
// These two ignore the fog, and temptation.
UnitEntity* GetExceptMonster(const UnitEntity& unit, float range);
UnitEntity* GetStructureOnly(const UnitEntity& unit, float range);
// For the attack button: whatever the player can see on the screen and harm, neutrals included.
UnitEntity* GetNearest(const UnitEntity& unit);

// False for a unit that has hidden itself or reached its own healing zone: a fight with it is over.
bool CanBePursued(const UnitEntity& target);

}  // namespace EnemyScan
}  // namespace kv

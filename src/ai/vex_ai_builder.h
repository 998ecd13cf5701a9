// Makes a unit's two agents: the top one on the root tree, holding the one of the unit's type.
#pragma once

#include <memory>

namespace kv {

class UnitEntity;
class VexUnitBaseAI;

struct VexAIBuilder {
  static std::unique_ptr<VexUnitBaseAI> CreateMinionAI(UnitEntity& unit);
  static std::unique_ptr<VexUnitBaseAI> CreateHeroAI(UnitEntity& unit);
  static std::unique_ptr<VexUnitBaseAI> CreateTowerAI(UnitEntity& unit);
  static std::unique_ptr<VexUnitBaseAI> CreateNeutralAI(UnitEntity& unit);
  static std::unique_ptr<VexUnitBaseAI> CreatePlayerControlAI(UnitEntity& unit);
  static std::unique_ptr<VexUnitBaseAI> CreateVevuzevoAI(UnitEntity& unit);
};

}  // namespace kv

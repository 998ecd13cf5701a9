// Brings allied units onto the field for as long as it lasts on their summoner.
#pragma once

#include <vector>

#include "combat/buffs/buff_base.h"
#include "engine/core/math.h"
#include "foundation/data/skill_data.h"

namespace kv {

class BuffSummon final : public BuffBase {
 public:
  static constexpr Code kCode = Code::Summon;

  // For a decoy: set `isDummy`.
  explicit BuffSummon(float time) : BuffBase(kCode, time) {}
  // One unit. For `level` and `position`, see Order.
  BuffSummon(float time, int code, int level, int position)
      : BuffBase(kCode, time), order{position, code, level} {}
  // The units that the preset's rows list. The preset must outlive the effect.
  BuffSummon(const Data::SkillPreset& preset, int skillLevel);
  // A skeleton that rises behind `target`.
  static std::shared_ptr<BuffSummon> Skeleton(float time, UnitEntity& target);

  std::vector<Handle<UnitEntity>> summonUnit;
  bool isKnockback = false;  // Each arrival throws the enemies near it back.
  bool isDummy = false;
  bool isSkeleton = false;
  bool isHold = false;      // The summoner stands and channels.
  bool isExchange = false;  // The summoner leaves the field, and returns where its summon stood.
  Handle<UnitEntity> target;

 private:
  // One unit to summon.
  struct Order {
    int summonPosition = 0;  // A place around the summoner or, with a target, a distance.
    int summonUnitCode = 0;  // 0: a copy of the caster.
    int summonLevel = 0;     // -1: the unit's highest; 0: the caster's.
    float buffValue = 0;     // Percent more life and damage.
  };

  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;

  void SummonWithPreset(UnitEntity& caster);
  void SummoningUnit(UnitEntity& caster, const Order& wanted);
  void SummonDummy(UnitEntity& caster);
  void SummoningSkeleton(UnitEntity& caster);
  UnitEntity* Spawn(UnitEntity& caster, int unitCode, int level, Vec3 position);
  Vec3 PlaceOf(int summonPosition) const;
  void KnockbackAround(UnitEntity& caster, Vec3 targetPosition);
  void LeaveField(UnitEntity& caster);
  void ForgetFallenUnits();

  Order order;
  const Data::SkillPreset* skillPreset = nullptr;
  int castLevel = 1;
  bool hasLeftField = false;
};

}  // namespace kv

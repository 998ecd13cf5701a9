// The timed effects on one unit: decides which are admitted, runs them and drops the ended ones.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "combat/buffs/buff_base.h"

namespace kv {

class Buff {
 public:
  using List = std::vector<std::shared_ptr<BuffBase>>;

  explicit Buff(UnitEntity& entity) : unitEntity(entity) {}
  ~Buff() { Dispose(); }
  Buff(const Buff&) = delete;
  Buff& operator=(const Buff&) = delete;

  // True if the effect started or merged into a running one. `force` overrides immunity bits.
  bool ApplyBuff(std::shared_ptr<BuffBase> createdBuff, UnitEntity* caster, bool force = false);
  template <class Effect, class... Args>
  bool Apply(UnitEntity* caster, Args&&... args) {
    return ApplyBuff(std::make_shared<Effect>(std::forward<Args>(args)...), caster);
  }

  void UpdateStep(float deltaTime);

  // Still true for an effect stopped since the last step, which GetActiveBuff no longer finds.
  bool IsBuffActive(BuffDefine::Code code) const;
  bool IsBuffActiveWithTag(int tag) const;

  // The first running effect of a kind, or null.
  BuffBase* GetActiveBuff(BuffDefine::Code code) const;
  template <class Effect>
  Effect* GetActive() const {
    return static_cast<Effect*>(GetActiveBuff(Effect::kCode));
  }
  // The same among those that `caster` laid.
  BuffBase* GetActiveBuffFrom(BuffDefine::Code code, const UnitEntity* caster) const;
  template <class Effect>
  Effect* GetActiveFrom(const UnitEntity* caster) const {
    return static_cast<Effect*>(GetActiveBuffFrom(Effect::kCode, caster));
  }
  // In order of application, stopped ones included. Copy it before a walk that can deal damage or
  // apply an effect.
  const List& ActiveBuffList() const { return activeBuffList; }

  // Each stops the first running match.
  void RemoveBuff(BuffDefine::Code code);
  void RemoveBuffWithTag(int tag);
  void RemoveEveryBuff(BuffDefine::Code code);
  void RemoveAllBuff();
  void BuffEnded(BuffBase& buff) { buff.StopBuffing(); }

  // Passes the damage of a hit through every condition effect of this unit.
  float ConditionOnDamage(const UnitEntity* shooter, const UnitEntity& target, float damage) const;

  // Both forget every effect without running its end.
  void Reset();
  void Dispose() { Reset(); }

  void DrawGizmo() const;

 private:
  bool Admits(const BuffBase& buff, UnitEntity* caster, bool force);
  bool ResistsCrowdControl(BuffDefine::Code code, bool force);
  void CountShield(const BuffBase& shield, const BuffBase* replaced);
  void CreditHero(UnitEntity* caster);
  template <class Test>
  BuffBase* FindRunning(Test test) const;

  List activeBuffList;
  UnitEntity& unitEntity;
};

}  // namespace kv

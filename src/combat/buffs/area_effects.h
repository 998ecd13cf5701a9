// Effects that sit on their caster and act on others: on a patch of ground, or on a whole team.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/affect.h"
#include "combat/buffs/buff_base.h"
#include "engine/core/math.h"
#include "foundation/data/skill_data.h"
#include "foundation/model/game.h"

namespace kv {

// Base of the effects that cover a circle or a turned rectangle of ground.
class BuffGroundArea : public BuffBase {
 public:
  enum class Type { Round, Box };

  // Whether the unit's body touches the area.
  bool CheckInRangeUnit(const UnitEntity& target) const;
  void DrawGizmo() const override;

  const Type type;
  Vec3 center;

 protected:
  BuffGroundArea(Code code, float duration, Vec3 center, float range)
      : BuffBase(code, duration), type(Type::Round), center(center), range(range) {}
  BuffGroundArea(Code code, float duration, Vec3 center, float width, float height, float angle)
      : BuffBase(code, duration),
        type(Type::Box),
        center(center),
        width(width),
        height(height),
        angle(angle) {}

  float range = 0;
  float width = 0;   // Along the angle.
  float height = 0;  // Across it.
  float angle = 0;   // Radians from +x toward +z.
  int count = 0;     // The second at which the area next acts.
};

// Lays a preset's effect on the units of one team that stand in it, and takes it back when they
// leave. The preset must outlive the effect.
class BuffArea final : public BuffGroundArea {
 public:
  static constexpr Code kCode = Code::BuffArea;
  BuffArea(float duration, float range, Vec3 center, const Data::SkillPreset& preset, int level,
           Info::Game::Team targetForce);
  BuffArea(float duration, float width, float height, float angle, Vec3 center,
           const Data::SkillPreset& preset, int level, Info::Game::Team targetForce);

  int delay = 1;  // Seconds between two checks; less than 1 counts as 1.
  int skillIdentifier = 0;
  int presetCode = 0;

 private:
  struct BuffUnit {
    Handle<UnitEntity> entity;
    std::shared_ptr<BuffBase> buff;  // Null where the preset lays nothing lasting.
  };
  using Collection = std::vector<BuffUnit>;

  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;
  void OnBuffVisualStart() override;
  void CheckUnit(UnitEntity& unit);
  void CheckExitUnit(Collection::iterator exitUnit);
  std::shared_ptr<BuffBase> MakeLastingEffect() const;
  void ActOn(UnitEntity& unit) const;
  float DamagePerCheck(Affect::DamageType damageType) const;
  float HealPerCheck(const UnitEntity& unit) const;
  float ValueByLevel(size_t row) const;
  // Each unit is affected only once, and keeps what it was given.
  bool IsOnce() const;

  const Data::SkillPreset& preset;
  int targetBuffLevel;
  Info::Game::Team targetForce;
  Collection unitCollection;
};

// Strikes the caster's enemies in it, at once and then every second.
class BuffDamageArea final : public BuffGroundArea {
 public:
  static constexpr Code kCode = Code::DamageArea;
  BuffDamageArea(float duration, float range, float damage, Affect::DamageType damageType,
                 Vec3 center, std::string effect, std::string hiteffect);
  // A box has no looks, and replaces the caster's first damage area.
  BuffDamageArea(float duration, float width, float height, float angle, float damage,
                 Affect::DamageType damageType, Vec3 center);

  bool knockback = false;
  bool summon = false;  // The first strike raises a skeleton behind each victim.
  bool stun = false;
  bool isFixed = false;  // Otherwise the area follows its caster.

 private:
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffVisualStart() override;
  void Strike(UnitEntity& caster, UnitEntity& enemy);

  float damage;
  Affect::DamageType damageType;
  std::string effectName;
  std::string hitEffectName;
};

// Keeps one stat change on every living unit of the bearer's team, late-comers included.
class BuffGlobalBuff final : public BuffBase {
 public:
  static constexpr Code kCode = Code::GlobalBuff;
  BuffGlobalBuff(BasisBuffDefine::Type buff, float cValue, float pValue);

  std::string effectName;

 private:
  void OnBuffAffectStart() override;
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;
  void GiveCopy(UnitEntity& unit) const;

  BasisBuffDefine::Type basisBuffCode;
  float constantValue;
  float percentValue;
  int instanceID;  // The tag of its copies.
  Ticker ticker;
};

// Keeps every living unit of one team weakened by `ratio` percent.
class BuffGlobalWeakened final : public BuffBase {
 public:
  static constexpr Code kCode = Code::GlobalWeakened;
  BuffGlobalWeakened(float ratio, Info::Game::Team targetForce)
      : BuffBase(kCode, kUnlimited), ratio(ratio), targetForce(targetForce) {
    isForced = true;
  }

 private:
  void OnBuffAffectProcess(float deltaTime) override;
  void OnBuffAffectEnd() override;

  float ratio;
  Info::Game::Team targetForce;
  Ticker ticker;
};

}  // namespace kv

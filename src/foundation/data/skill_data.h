// The records of SkillData.xml: what each unit's attacks, skills and passives are made of.
// A field's initial value here is what it keeps when the document leaves its element out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "foundation/data/animation_define.h"
#include "foundation/data/buff_define.h"

namespace kv::Data {

enum class SkillPresetType {
  Buff = 0,
  TargetBuff = 1,
  NormalHit = 2,
  DashHit = 3,
  Teleport = 4,
  PullingHit = 5,
  NormalFire = 6,
  PenetrationFire = 7,
  DispersalFire = 8,
  ReturningFire = 9,
  Summon = 10,
  SelfDestruct = 11,
  Backstep = 12,
  AreaHit = 13,
  Heal = 14,
  FallingFire = 15,
  SplashTrap = 16,
  TimeBomb = 17,
  Visible = 18,
  RebirthLastHero = 19,
  Burrow = 20,
  Earthquake = 21,
  PullingToMe = 22,
  BuffArea = 23,
  RandomHit = 24,
  RemoveBuff = 25,
  ChainingHit = 26,
  MultiHit = 27,
  RapidShot = 28,
  RapidHit = 29,
  MovingHit = 30,
  TargetSummon = 31,
  TargetChange = 32,
  BuffExplosion = 33,
  ConditionHit = 34,
};

// Rows of numbers whose meaning depends on the timed effect that reads them.
using SharedValues = std::vector<std::vector<float>>;

// An entry that the data leaves out reads as 0.
inline float ValueAt(const std::vector<float>& values, size_t index) {
  return index < values.size() ? values[index] : 0;
}
inline float ValueAt(const SharedValues& values, size_t row, size_t column) {
  return row < values.size() ? ValueAt(values[row], column) : 0;
}

// In every trigger and preset, `time` is seconds from the start of the attack.

struct EffectTrigger {
  std::string name;
  float time = 0;
  int target = 0;      // Not 0: shown on the target rather than on the attacker.
  std::string socket;  // Empty: the unit's root.
  float playTime = 0;
  float detachTime = 0;
  bool attach = false;  // Follows the socket.
  bool forward = false;
};

struct SoundTrigger {
  std::string name;
  float time = 0;
  float volume = 0.5f;
};

struct HitTrigger {
  int type = 0;
  float radius = 0;
  float degree = 0;
  float time = 0;
  std::string hitEffect;
  std::string hitSound;
};

struct ProjectileTrigger {
  std::string name;
  float time = 0;
  Vec3 position{0};  // Launch offset.
  std::string hitEffect;
  std::string hitSound;
  std::string fireEffect;
  bool groundHitEffect = false;
  float speed = 0;
  float radius = 0;
  bool axisLock = false;
  bool homing = false;
};

struct ActionTrigger {
  int type = 0;
  float time = 0;
  float radius = 0;
  float degree = 0;
  std::string hitEffect;
  std::string hitSound;
};

// How a skill is aimed.
struct TargetType {
  bool owner = false;      // Acts on its caster.
  bool enemy = false;      // Needs an enemy target.
  bool direction = false;  // Aimed in a direction.
  bool area = false;       // Needs a target as its centre.

  bool IsEnemy() const { return enemy; }
};

struct NormalAttack {
  float range = 0;
  AnimationDefine animationName = AnimationDefine::Idle;
  int damageType = 0;  // 0 physical, 1 magical.
  float damageRate = 1;
  std::vector<EffectTrigger> effects;
  std::vector<SoundTrigger> sounds;
  std::vector<HitTrigger> hits;
  std::vector<ProjectileTrigger> projectiles;
};

// One step of a skill. What most fields mean depends on `type`.
struct SkillPreset {
  static constexpr size_t kCoefficientCount = 6;

  SkillPresetType type = SkillPresetType::Buff;
  float time = 0;
  float radius = 0;
  float degree = 0;
  std::vector<float> coefficient = std::vector<float>(kCoefficientCount);
  int damageType = 0;  // 0 physical, 1 magical.
  std::string hitEffect;
  std::string fireEffect;
  std::string hitSound;
  std::string projectileEffect;
  float bulletSize = 0;
  float bulletSpeed = 0;
  int bulletCount = 0;
  Vec3 firePosition{0};
  BuffDefine::Code buffAffect = BuffDefine::Code::Invalid;
  SharedValues sharedValue;
  int targetType = 0;  // 1 allies, 2 enemies, 3 the caster alone, 4 the caster's summons.
  std::string customBuffEffect;
  std::string customBuffEffect2;
  AnimationDefine customAnimation = AnimationDefine::None;

  float Coefficient(size_t index) const { return ValueAt(coefficient, index); }
  float SharedValue(size_t row, size_t column) const { return ValueAt(sharedValue, row, column); }

  // Resets all but `damageType` and `customBuffEffect2`.
  void Clear();
};

// One active skill.
struct SkillAttack {
  float range = 0;
  float coolTime = 0;
  float totalProcessTime = 0;
  float pauseTime = 1;
  TargetType targetType2;
  AnimationDefine animationName = AnimationDefine::Idle;
  float sp = 0;  // Mana cost.
  std::vector<EffectTrigger> effects;
  std::vector<SoundTrigger> sounds;
  std::vector<SkillPreset> presets;
};

struct PassiveSkill {
  enum class Type {
    GlobalBuff = 0,
    NormalAttackEffect = 1,
    Buff = 2,
    TimeBuff = 3,
    DyingEffect = 4,
    Charging = 5,
    AmplifiedSkill = 6,
    Dash = 7,
    Rush = 8,
    Vanguard = 9,
    BeAttacked = 10,
    NormalAttackEffectWithCoolTime = 11,
    PerfectImunity = 12,
    CheckHP = 13,
    SkillEffect = 14,
    SkillAwaken = 15,
    DelayBuff = 16,
  };

  int code = 0;
  std::string name;
  Type type = Type::GlobalBuff;
  BuffDefine::Code buffCode = BuffDefine::Code::Aggro;
  SharedValues sharedValue;
  std::string effect;
  std::string effect2;

  float SharedValue(size_t row, size_t column) const { return ValueAt(sharedValue, row, column); }
};

// One unit's skill set.
struct Skill {
  static constexpr size_t kSlotCount = 4;

  int code = 0;
  std::string name;
  std::string spawnAnimation;
  std::string spawnEffect;
  std::string dieEffect;
  bool dieImmediately = false;  // The body vanishes at once.
  bool attachingSpawnEffect = false;
  bool isLockMove = false;
  int noramlAttackTargetType = 0;
  std::vector<NormalAttack> normalAttackList;
  int passiveCode = 0;  // A position in SkillList::passiveList, from 1; 0 or less is none.
  int passiveCode2 = 0;
  std::vector<std::optional<SkillAttack>> skillAttackList =
      std::vector<std::optional<SkillAttack>>(kSlotCount);
};

// The names that the document uses.
std::string_view ToString(SkillPresetType type);
std::string_view ToString(PassiveSkill::Type type);
std::string_view ToString(BuffDefine::Code code);

}  // namespace kv::Data

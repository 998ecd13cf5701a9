// A level-by-level description of a unit's skills. Battles run on Data::Skill, not on this.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/skill_data.h"

namespace kv::Info {

// Plain nested records that describe a unit's skills, with no behaviour of their own. A skill set
// has at most one passive, whose absence is an empty optional, and a list of special skills, each
// holding its own list of levels with a cooldown and named properties. Property values are text,
// so whoever computes with them has to parse them first. The timing, projectile, fire, hit and
// normal-attack records are declared here but are not members of Skill itself.
struct Skill {
  struct CommonInfo {
    float holdingTime = 0;
    float totalProcessTime = 0;
    float range = 0;
  };

  struct ProjectileInfo {
    std::string projectileName;
    float lifeTime = 0;
    float speed = 0;
  };

  struct FireInfo {
    ProjectileInfo projectile;
    float fireTime = 0;
    std::string fireSound;
    std::string fireEffect;
    Vec3 firePosition{0};
  };

  struct HitInfo {
    float hitTime = 0;
    std::string hitEffect;
    std::string hitSound;
  };

  struct PropertyInfo {
    std::string name;
    std::string value;
  };

  struct LevelInfo {
    float coolTime = 0;
    std::vector<PropertyInfo> propertyInfoList;
  };

  struct NoramlAttackInfo {
    Data::NormalAttack normalAttackInfo;
  };

  struct PassiveInfo {
    float triggerConditionValue = 0;
    std::vector<int> paramInt;
    std::vector<float> paramFloat;
  };

  struct SpecialSkillInfo {
    std::string skillType;
    std::vector<LevelInfo> levelInfoList;
  };

  std::optional<PassiveInfo> passiveSkill;
  std::vector<SpecialSkillInfo> specialSkillList;
};

}  // namespace kv::Info

/*
 * Builds two ready-made attacks from the value table of a passive. Both start from the same base
 * skill and append presets, the timed steps that make up the attack. The blitz is a chain of four
 * steps, the rush a single hit on the move. Percentages in the table become fractions here.
 */
#include "combat/passives/background_skills.h"

#include <algorithm>

namespace kv {

namespace {

using Data::SkillPresetType;

constexpr size_t kRowLength = 4;

// The base shared by both skills: range 50, one second long and aimed at enemies.
Data::SkillAttack MakeSkill(Data::AnimationDefine animation) {
  Data::SkillAttack skill;
  skill.animationName = animation;
  skill.range = 50;
  skill.totalProcessTime = 1;
  skill.targetType2.enemy = true;
  return skill;
}

// The reference is good until the next preset is added.
Data::SkillPreset& AddPreset(Data::SkillAttack& skill, SkillPresetType type, float time) {
  Data::SkillPreset& preset = skill.presets.emplace_back();
  preset.type = type;
  preset.time = time;
  return preset;
}

}  // namespace

Data::SkillAttack MakeBlitzSkill(const Data::PassiveSkill& passive) {
  constexpr int kBehindTheTarget = 1;
  constexpr int kCasterAlone = 3;
  constexpr float kImmuneSeconds = 0.8f;

  Data::SkillAttack skill = MakeSkill(Data::AnimationDefine::Skill2);
  // Ready a second before the passive's next charge.
  skill.coolTime = std::max(passive.SharedValue(0, 1) - 1, 0.0f);

  // The presets are added in order of their times, 0.1 to 0.67. Each must be filled in before the
  // next is added, as adding may move the earlier ones.
  Data::SkillPreset& blink = AddPreset(skill, SkillPresetType::Teleport, 0.1f);
  blink.bulletCount = kBehindTheTarget;
  blink.customBuffEffect = "Gaus_Passive_End";

  Data::SkillPreset& guard = AddPreset(skill, SkillPresetType::Buff, 0.3f);
  guard.buffAffect = BuffDefine::Code::Immune;
  guard.sharedValue.emplace_back(kRowLength, kImmuneSeconds);

  // Follows the immunity by 0.01 seconds, so the caster is already immune when its effects are
  // removed.
  AddPreset(skill, SkillPresetType::RemoveBuff, 0.31f).targetType = kCasterAlone;

  Data::SkillPreset& blow = AddPreset(skill, SkillPresetType::NormalHit, 0.67f);
  for (size_t index = 0; index < kRowLength; ++index) {
    const float growth = passive.SharedValue(2, 1) * static_cast<float>(index);
    // A base of 150 and a growth of 20 give 1.5, 1.7, 1.9 and 2.1.
    blow.coefficient[index] = (passive.SharedValue(2, 0) + growth) * 0.01f;
  }
  blow.buffAffect = BuffDefine::Code::Airborne;
  blow.sharedValue.emplace_back(kRowLength, passive.SharedValue(1, 0));
  return skill;
}

Data::SkillAttack MakeRushSkill(const Data::PassiveSkill& passive) {
  Data::SkillAttack skill = MakeSkill(Data::AnimationDefine::Run);
  Data::SkillPreset& charge = AddPreset(skill, SkillPresetType::DashHit, 0);
  charge.radius = 4;
  charge.bulletSpeed = 1;
  // A table value of 120 becomes 1.2. The two values are passed on separately, not summed into a
  // row of four as in the blitz.
  charge.coefficient[0] = passive.SharedValue(0, 0) / 100;
  charge.coefficient[1] = passive.SharedValue(0, 1) / 100;
  charge.buffAffect = BuffDefine::Code::Airborne;
  charge.sharedValue.push_back({passive.SharedValue(1, 0), passive.SharedValue(1, 1), 0, 0});
  return skill;
}

}  // namespace kv

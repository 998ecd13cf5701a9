// How the skill records appear in SkillData.xml.
#pragma once

#include "foundation/data/skill_list.h"
#include "foundation/data/xml_record.h"

namespace kv {

// An enumeration supplies Names instead of Fields. It is stored as the text of its name, so a name
// that its table lacks makes the whole parse fail.
template <>
struct XmlRecord<BuffDefine::Code> {
  static EnumNames Names();
};

template <>
struct XmlRecord<Data::AnimationDefine> {
  static EnumNames Names();
};

// A missing element is no fault and leaves the default value, but an element that is present with
// blank text is rejected, because a blank never counts as a name.
template <>
struct XmlRecord<Data::SkillPresetType> {
  static EnumNames Names();
};

template <>
struct XmlRecord<Data::PassiveSkill::Type> {
  static EnumNames Names();
};

// One Fields function serves both directions: Read passes a callback that fills each member, Write
// one that adds an element for it. The order of the calls is the order in which elements are
// written. Reading looks each element up by name, so the order in the file is free.
template <>
struct XmlRecord<Data::EffectTrigger> {
  static constexpr std::string_view kName = "EffectTrigger";
  // `auto&` binds to a const record when writing and to a mutable one when reading, so the body
  // must not change the record itself.
  static void Fields(auto&& field, auto& trigger) {
    field("name", trigger.name);
    field("time", trigger.time);
    field("target", trigger.target);
    field("socket", trigger.socket);
    field("playTime", trigger.playTime);
    field("detachTime", trigger.detachTime);
    field("attach", trigger.attach);
    field("forward", trigger.forward);
  }
};

// Elements in the file that no field call names are ignored on reading, and so are gone once the
// list is saved again.
template <>
struct XmlRecord<Data::SoundTrigger> {
  static constexpr std::string_view kName = "SoundTrigger";
  static void Fields(auto&& field, auto& trigger) {
    field("name", trigger.name);
    field("time", trigger.time);
    field("volume", trigger.volume);
  }
};

// After the first fault the remaining fields are skipped. If both radius and time hold bad text,
// the error names radius, even where time comes first in the file.
template <>
struct XmlRecord<Data::HitTrigger> {
  static constexpr std::string_view kName = "HitTrigger";
  static void Fields(auto&& field, auto& trigger) {
    field("type", trigger.type);
    field("radius", trigger.radius);
    field("degree", trigger.degree);
    field("time", trigger.time);
    field("hitEffect", trigger.hitEffect);
    field("hitSound", trigger.hitSound);
  }
};

// If an element such as speed occurs twice in one record, the first is used and the second
// ignored.
template <>
struct XmlRecord<Data::ProjectileTrigger> {
  static constexpr std::string_view kName = "ProjectileTrigger";
  static void Fields(auto&& field, auto& trigger) {
    field("name", trigger.name);
    field("time", trigger.time);
    field("position", trigger.position);
    field("hitEffect", trigger.hitEffect);
    field("hitSound", trigger.hitSound);
    field("fireEffect", trigger.fireEffect);
    field("groundHitEffect", trigger.groundHitEffect);
    field("speed", trigger.speed);
    field("radius", trigger.radius);
    field("axisLock", trigger.axisLock);
    field("homing", trigger.homing);
  }
};

template <>
struct XmlRecord<Data::TargetType> {
  // This name is compared only for a document's root and for the items of a list. A single nested
  // record is found by the name of its field instead.
  static constexpr std::string_view kName = "TargetType";
  static void Fields(auto&& field, auto& flags) {
    field("owner", flags.owner);
    field("enemy", flags.enemy);
    field("direction", flags.direction);
    field("area", flags.area);
  }
};

// The strings are the file format: after renaming one, the element in older files is no longer
// found and the member silently keeps its default.
template <>
struct XmlRecord<Data::NormalAttack> {
  static constexpr std::string_view kName = "NormalAttack";
  static void Fields(auto&& field, auto& attack) {
    field("range", attack.range);
    field("animationName", attack.animationName);
    field("damageType", attack.damageType);
    field("damageRate", attack.damageRate);
    field("effects", attack.effects);
    field("sounds", attack.sounds);
    field("hits", attack.hits);
    field("projectiles", attack.projectiles);
  }
};

// A member of the record that is not listed here is neither read nor written, so a new one needs a
// line of its own. Files saved before that still load, with the new member at its default.
template <>
struct XmlRecord<Data::SkillPreset> {
  static constexpr std::string_view kName = "SkillPreset";
  static void Fields(auto&& field, auto& preset) {
    field("type", preset.type);
    field("time", preset.time);
    field("radius", preset.radius);
    field("degree", preset.degree);
    field("coefficient", preset.coefficient);
    field("damageType", preset.damageType);
    field("hitEffect", preset.hitEffect);
    field("fireEffect", preset.fireEffect);
    field("hitSound", preset.hitSound);
    field("projectileEffect", preset.projectileEffect);
    field("bulletSize", preset.bulletSize);
    field("bulletSpeed", preset.bulletSpeed);
    field("bulletCount", preset.bulletCount);
    field("firePosition", preset.firePosition);
    field("buffAffect", preset.buffAffect);
    field("sharedValue", preset.sharedValue);
    field("targetType", preset.targetType);
    field("customBuffEffect", preset.customBuffEffect);
    field("customBuffEffect2", preset.customBuffEffect2);
    field("customAnimation", preset.customAnimation);
  }
};

// Write puts out each listed field, even one at its default. A file that left out coolTime
// therefore has it after a save, and an optional without a value becomes an element marked nil.
template <>
struct XmlRecord<Data::SkillAttack> {
  static constexpr std::string_view kName = "SkillAttack";
  static void Fields(auto&& field, auto& attack) {
    field("range", attack.range);
    field("coolTime", attack.coolTime);
    field("totalProcessTime", attack.totalProcessTime);
    field("pauseTime", attack.pauseTime);
    field("targetType2", attack.targetType2);
    field("animationName", attack.animationName);
    field("sp", attack.sp);
    field("effects", attack.effects);
    field("sounds", attack.sounds);
    field("presets", attack.presets);
  }
};

template <>
struct XmlRecord<Data::PassiveSkill> {
  static constexpr std::string_view kName = "PassiveSkill";
  static void Fields(auto&& field, auto& passive) {
    // GetPassive goes by position in the list and does not look at this code, so moving a
    // PassiveSkill element in the file changes which passive a number finds.
    field("code", passive.code);
    field("name", passive.name);
    field("type", passive.type);
    field("buffCode", passive.buffCode);
    field("sharedValue", passive.sharedValue);
    field("effect", passive.effect);
    field("effect2", passive.effect2);
  }
};

template <>
struct XmlRecord<Data::Skill> {
  static constexpr std::string_view kName = "Skill";
  static void Fields(auto&& field, auto& skill) {
    // Nothing in the mapping checks that codes differ; GetSkill returns the first match.
    field("code", skill.code);
    field("name", skill.name);
    field("spawnAnimation", skill.spawnAnimation);
    field("spawnEffect", skill.spawnEffect);
    field("dieEffect", skill.dieEffect);
    field("dieImmediately", skill.dieImmediately);
    field("attachingSpawnEffect", skill.attachingSpawnEffect);
    field("isLockMove", skill.isLockMove);
    field("noramlAttackTargetType", skill.noramlAttackTargetType);
    field("normalAttackList", skill.normalAttackList);
    field("passiveCode", skill.passiveCode);
    field("passiveCode2", skill.passiveCode2);
    field("skillAttackList", skill.skillAttackList);
  }
};

// The root of the document. A bad code in the second skill is reported with the path
// SkillList/activeList/Skill[2]/code, since each level of Read puts its own part in front and list
// items count from 1.
template <>
struct XmlRecord<Data::SkillList> {
  static constexpr std::string_view kName = "SkillList";
  static void Fields(auto&& field, auto& list) {
    field("activeList", list.activeList);
    field("passiveList", list.passiveList);
  }
};

}  // namespace kv

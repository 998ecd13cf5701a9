// Finds the faults that a designer can write into SkillData.xml and that a battle would only skip.
#include "battle/presentation/effects/effect_container.h"
#include "battle/support/battle_test.h"
#include "battle/world/entity_animation.h"
#include "combat/combat.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "foundation/data/skill_list.h"
#include "foundation/data/unit.h"

namespace kv {
namespace {

using Type = Data::SkillPresetType;

// One test walks the unit list, places a unit for each row and hands that unit's skill set to the
// static checks. The checks use EXPECT, so a single run can report many faults; ASSERT is kept for
// values that later lines dereference.
class SkillDataTest : public BattleTest {
 protected:
  SkillDataTest() { StartEmpty(); }

  // An empty name means that no effect is wanted, so it passes; only a name that is written must
  // resolve.
  static void ExpectEffect(const std::string& name) {
    EXPECT_TRUE(name.empty() || EffectContainer::Singleton().GetEffect(name)) << "effect " << name;
  }
  static void ExpectSound(const std::string& name) {
    EXPECT_TRUE(name.empty() || Resources::Load<AudioClip>("Sounds/" + name)) << "sound " << name;
  }
  // The length is read from the placed unit's own animation, so the same clip may pass for one
  // unit and fail for another.
  static void ExpectClip(const UnitEntity& unit, Data::AnimationDefine clip) {
    EXPECT_TRUE(clip == Data::AnimationDefine::None ||
                unit.selfAnimation->GetAnimationLength(clip) > 0)
        << "clip " << static_cast<int>(clip);
  }

  // Triggers too near the end are lost.
  template <class Attack>
  static void CheckTriggers(const Attack& attack, float latest) {
    // Normal attacks and skills share this loop. The names are checked whatever the value of
    // latest.
    for (const Data::EffectTrigger& trigger : attack.effects) {
      ExpectEffect(trigger.name);
      EXPECT_LE(trigger.time, latest) << trigger.name;
    }
    for (const Data::SoundTrigger& trigger : attack.sounds) {
      ExpectSound(trigger.name);
      EXPECT_LE(trigger.time, latest) << trigger.name;
    }
  }

  static void CheckNormalAttack(const UnitEntity& unit, const Data::NormalAttack& attack) {
    // A hero must reach at least 2 and other units 1.5, while the next line keeps the range
    // strictly below sight.
    EXPECT_GE(attack.range, unit.IsHero() ? 2 : 1.5f) << "a chase may stop further off";
    EXPECT_LT(attack.range, UnitEntity::Sight());
    // Either list may be empty, but not both, or the swing would have nothing to land.
    EXPECT_FALSE(attack.hits.empty() && attack.projectiles.empty());
    ExpectClip(unit, attack.animationName);
    // Infinity turns the time limit off, so for a normal attack this checks the names alone.
    CheckTriggers(attack, kInfinity);
    for (const Data::HitTrigger& hit : attack.hits) {
      ExpectEffect(hit.hitEffect);
      ExpectSound(hit.hitSound);
    }
    for (const Data::ProjectileTrigger& shot : attack.projectiles) {
      EXPECT_GT(shot.speed, 0);
      for (const std::string& name : {shot.name, shot.hitEffect, shot.fireEffect})
        ExpectEffect(name);
      ExpectSound(shot.hitSound);
    }
  }

  static void CheckPreset(const UnitEntity& unit, const Data::SkillPreset& preset) {
    for (const std::string& name : {preset.hitEffect, preset.fireEffect, preset.projectileEffect}) {
      if (preset.type != Type::SplashTrap) {
        ExpectEffect(name);
      } else {
        // A splash trap stores a stem: a name such as Fire is looked up as FireA and FireB, and
        // both must exist.
        for (const char* side : {"A", "B"}) ExpectEffect(name + side);
      }
    }
    for (const std::string& name : {preset.customBuffEffect, preset.customBuffEffect2}) {
      // These two fields hold either an effect or, with this prefix, a bone of the unit, which is
      // why the preset is checked against a placed unit.
      if (name.starts_with("Socket_")) {
        EXPECT_TRUE(unit.GetSocketBone(name)) << name;
      } else {
        ExpectEffect(name);
      }
    }
    ExpectSound(preset.hitSound);
    ExpectClip(unit, preset.customAnimation);
    // Reads as an implication: a multi-hit needs a count of one or more, and other types may leave
    // it at zero.
    EXPECT_TRUE(preset.type != Type::MultiHit || preset.bulletCount >= 1);

    // Only these kinds of preset keep unit codes in their shared values. For the others the flag
    // is false and the loop below ends before it reads a row.
    const bool summons = preset.type == Type::TargetSummon ||
                         (preset.type == Type::Summon && preset.damageType == 0);
    for (int index = 0; summons && index < ToInt(preset.SharedValue(0, 0)); ++index) {
      // Row 0 gives the number of summons, and each summon takes three rows, with its code in
      // column 1 of the first. Two summons are read from rows 2 and 5. A code of 0 is accepted.
      const int code = ToInt(preset.SharedValue(2 + 3 * index, 1));
      EXPECT_TRUE(code == 0 || Data::Unit::list.Find(code)) << "unit " << code;
    }
  }

  static void CheckSkill(const UnitEntity& unit, const Data::SkillAttack& skill,
                         float attackRange) {
    const Data::TargetType& aim = skill.targetType2;
    // The flags add up as integers, so a sum of 1 means that exactly one way of aiming is set.
    EXPECT_EQ(aim.owner + aim.enemy + aim.direction + aim.area, 1);
    EXPECT_TRUE(aim.owner || skill.range >= attackRange) << "the AI casts from its attack range";
    // The cooldown runs while the skill does, so a longer cooldown leaves the skill still cooling
    // when its run ends.
    EXPECT_GT(skill.coolTime, skill.totalProcessTime);
    EXPECT_FALSE(skill.presets.empty());
    // Presets must be listed in order of time; equal times are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(skill.presets, {}, &Data::SkillPreset::time));
    ExpectClip(unit, skill.animationName);
    // A skill of 1 second may place its last trigger at 0.91.
    CheckTriggers(skill, skill.totalProcessTime - 0.09f);
    for (const Data::SkillPreset& preset : skill.presets) CheckPreset(unit, preset);
  }
};

TEST_F(SkillDataTest, EverythingThatASetNamesExists) {
  const Data::SkillList& skills = *Data::SkillList::Singleton();
  for (const Data::Unit& row : Data::Unit::list.GetUnitList()) {
    SCOPED_TRACE(row.name);
    const Data::Skill* set = skills.GetSkill(row.skillSet);
    // The lines below dereference the set, so a missing one ends the test here.
    ASSERT_TRUE(set);
    const bool isHero = row.type == Info::UnitType::Hero;
    // Clip lengths, socket bones and combat values can only be read from a live unit, so each row
    // is really placed.
    const UnitEntity& unit =
        isHero ? PlaceHero(row.code, Team::Blue, kZero) : PlaceUnit(row.code, Team::Blue, kZero);
    EXPECT_EQ(set->isLockMove, unit.IsStructure());
    // Bases have no normal attack and every other unit has one or more. It is an ASSERT because
    // front() is called on this list for heroes.
    ASSERT_EQ(set->normalAttackList.empty(), unit.IsBase());
    ExpectEffect(set->spawnEffect);
    ExpectEffect(set->dieEffect);
    for (const Data::NormalAttack& attack : set->normalAttackList) CheckNormalAttack(unit, attack);

    for (const int code : {set->passiveCode, set->passiveCode2}) {
      // Zero or less stands for no passive.
      if (code <= 0) continue;
      ASSERT_TRUE(skills.GetPassive(code)) << "passive " << code;
      ExpectEffect(skills.GetPassive(code)->effect);
    }
    if (unit.IsStructure()) {
      EXPECT_EQ(unit.combat->CurrentRegeneration(), 0) << "every hit must be progress";
      EXPECT_FALSE(unit.combat->EnabledDyingPassive());
    }
    if (!isHero) continue;
    EXPECT_LE(unit.combat->CurrentMoveSpeed(), 6) << "it would trip its leash before arriving";
    ASSERT_EQ(set->skillAttackList.size(), 3u);
    for (const std::optional<Data::SkillAttack>& skill : set->skillAttackList) {
      // value() throws on an empty slot, which fails the test. The range compared is that of the
      // first normal attack.
      CheckSkill(unit, skill.value(), set->normalAttackList.front().range);
    }
    // One such skill out of the three is enough. The loop above has already shown that each slot
    // is filled, so the arrow is valid here.
    EXPECT_TRUE(std::ranges::any_of(set->skillAttackList, [](const auto& skill) {
      return skill->targetType2.owner || skill->targetType2.direction;
    })) << "the player has no target until one is chosen";
  }
}

}  // namespace
}  // namespace kv

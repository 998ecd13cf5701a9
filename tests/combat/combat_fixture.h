// An empty field with fighters of round numbers, which no change to the shipped heroes disturbs.
#pragma once

#include "battle/presentation/effects/effect_container.h"
#include "battle/support/battle_test.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_game_world_event.h"
#include "combat/basis_buff.h"
#include "combat/buffs/all_effects.h"
#include "combat/combat.h"
#include "foundation/data/skill_list.h"

namespace kv {

class CombatTest : public BattleTest {
 protected:
  using Code = BuffDefine::Code;
  using DamageType = Affect::DamageType;
  using Stat = Info::Status::Type;
  using State = BasisBuffDefine::Type;

  static constexpr float kLife = 1000;
  static constexpr float kDamage = 100;
  static constexpr float kMagic = 200;
  static constexpr float kSpeed = 5;
  static constexpr int kBlueFootman = 1002;
  static constexpr int kRedFootman = 2002;
  static constexpr int kRedTower = 2001;

  CombatTest();

  // A hero with no passive and no AI, that never deals a critical hit. Its swing takes a second
  // and reaches 3; its one skill does nothing for half a second.
  UnitEntity& Fighter(Team force, Vec3 position = kZero, int code = kPlainHero);
  // The same with a passive. All such fighters of a test share the record last given.
  UnitEntity& FighterWith(Data::PassiveSkill::Type type, Code code, Data::SharedValues values,
                          Team force = Team::Blue, Vec3 position = kZero);
  // The skill of the fighters with a passive. Change it before placing them.
  Data::SkillAttack& SkillOfFighterWithPassive();

  static void SetStat(UnitEntity& unit, Stat stat, float value);
  static double Life(const UnitEntity& unit) { return unit.combat->CurrentLifePoint(); }
  static void Kill(UnitEntity& unit) { VexGameWorldEvent::Die(unit, nullptr); }
  void AwaitRespawn(const UnitEntity& hero);
  // One whole swing.
  void Swing(UnitEntity& attacker, UnitEntity& target);
  static int LooksInUse();
  static std::vector<UnitEntity*> LivingSummons(Team force);

 private:
  static constexpr int kPlainHero = 5;
  static constexpr int kPassiveHero = 6;

  Data::SkillList* skills;
};

}  // namespace kv

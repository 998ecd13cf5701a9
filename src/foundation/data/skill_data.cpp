/*
 * Ties the skill enumerations to their names in the document. Each table is handed out through
 * XmlRecord's Names, and both ToString and ParseAnimation go through that, so one table serves
 * both directions. A name is found by its position, which makes the order of each table part of
 * its meaning.
 */
#include "foundation/data/skill_data.h"

#include "foundation/data/skill_xml.h"

namespace kv {
namespace {

// Each in the order of its enumeration's values.
// clang-format off
constexpr std::string_view kBuffCodeNames[] = {
    "Invalid", "Aggro", "MakeAggro", "Summon", "Generate", "SelfDestruct", "Undying",
    "ChangeStatus", "Stunned", "Knockback", "Airborne", "Immune", "Backstep", "Dazzle", "Vampiric",
    "Shield", "Rebirth", "AdditionalDamage", "RapidShot", "DotDamage", "DotHeal", "BuffArea",
    "DamageArea", "Grab", "NormalAttackEffect", "GlobalBuff", "OverRecovery", "GenMinion",
    "ReflectDamage", "Invincible", "Awakening", "Marking", "Degeneration", "Weakened",
    "GlobalWeakened", "Silence", "AbsorptionCapacity", "PropertyImmune", "AbsoluteCapture",
    "FixedPosition", "Tempt", "Evade", "Counter", "Purify", "Blitz", "Regeneration",
    "RegenerationUp", "Hide", "GravityField", "Trasform", "Frozen", "Flame", "Fear", "Recovery",
    "RootFetter", "DamageReduce", "DamageAbsorption", "FlameAura", "Rage", "ComaResistance",
    "ComaTransitionResistance", "DelayHit", "Exhaustion", "CureBadState", "Pollution", "Poisoning",
    "ImproveNormalAttack", "FiveProperty", "IncreasePower", "AddRage", "ReturningDamage",
    "ConditionBuff", "Overloaded", "PropertyImprove", "VampiricActive", "ClanCheckIn",
    "OverlapDamage", "GainSP", "TimeBombShield", "DamageReturning", "Blind", "GainHPOnSkill",
    "TownPortal", "MaxBuffCount"};
// Starts at None, -1, so a name's index is its value plus one. The enumeration has nothing from 12
// to 18, and seven empty entries keep those places so that Max, 19, falls on index 20.
constexpr std::string_view kAnimationNames[] = {
    "None", "Idle", "Idle_Lobby", "Run", "Attack1", "Attack2", "Skill1", "Skill2", "Skill3", "Stun",
    "Die", "Win", "Sleep", "", "", "", "", "", "", "", "Max"};
// Starts at 0, so index and value are equal: "Heal" is entry 14. A new type needs its name at the
// matching position, and the assertions below count only the two tables above.
constexpr std::string_view kPresetTypeNames[] = {
    "Buff", "TargetBuff", "NormalHit", "DashHit", "Teleport", "PullingHit", "NormalFire",
    "PenetrationFire", "DispersalFire", "ReturningFire", "Summon", "SelfDestruct", "Backstep",
    "AreaHit", "Heal", "FallingFire", "SplashTrap", "TimeBomb", "Visible", "RebirthLastHero",
    "Burrow", "Earthquake", "PullingToMe", "BuffArea", "RandomHit", "RemoveBuff", "ChainingHit",
    "MultiHit", "RapidShot", "RapidHit", "MovingHit", "TargetSummon", "TargetChange",
    "BuffExplosion", "ConditionHit"};
// Also starts at 0. ToString returns these names exactly as spelled here, "PerfectImunity"
// included, so a changed spelling changes the name in use.
constexpr std::string_view kPassiveTypeNames[] = {
    "GlobalBuff", "NormalAttackEffect", "Buff", "TimeBuff", "DyingEffect", "Charging",
    "AmplifiedSkill", "Dash", "Rush", "Vanguard", "BeAttacked", "NormalAttackEffectWithCoolTime",
    "PerfectImunity", "CheckHP", "SkillEffect", "SkillAwaken", "DelayBuff"};
// clang-format on
static_assert(std::size(kBuffCodeNames) == static_cast<int>(BuffDefine::Code::MaxBuffCount) + 2);
// The 2 stands for the entry at -1 and the one for Max itself: 19 + 2 = 21 names. This catches a
// name added or left out, but not two that have changed places.
static_assert(std::size(kAnimationNames) == static_cast<int>(Data::AnimationDefine::Max) + 2);

// Works for any enumeration that has an XmlRecord with Names, so a further ToString needs no
// lookup of its own.
template <class Enum>
std::string_view NameOf(Enum value) {
  return XmlRecord<Enum>::Names().NameOf(static_cast<int>(value));
}

}  // namespace

// The first number is the value of the table's first name: -1 where the enumeration begins with
// Invalid or None, and 0 for the two below. It has to change along with the table's first entry.
EnumNames XmlRecord<BuffDefine::Code>::Names() { return {-1, kBuffCodeNames}; }
EnumNames XmlRecord<Data::AnimationDefine>::Names() { return {-1, kAnimationNames}; }
EnumNames XmlRecord<Data::SkillPresetType>::Names() { return {0, kPresetTypeNames}; }
EnumNames XmlRecord<Data::PassiveSkill::Type>::Names() { return {0, kPassiveTypeNames}; }

namespace Data {

std::string_view ToString(AnimationDefine animation) { return NameOf(animation); }
std::string_view ToString(SkillPresetType type) { return NameOf(type); }
std::string_view ToString(PassiveSkill::Type type) { return NameOf(type); }
std::string_view ToString(BuffDefine::Code code) { return NameOf(code); }

// An unknown name gives no value rather than None, because "None" is itself a name in the table
// and parses to -1.
std::optional<AnimationDefine> ParseAnimation(std::string_view name) {
  const std::optional<int> value = XmlRecord<AnimationDefine>::Names().ValueOf(name);
  if (!value) return std::nullopt;
  return static_cast<AnimationDefine>(*value);
}

// Builds a fresh preset and assigns it over this one. The two kept fields are read into the new
// preset before the assignment, so they survive it. All others return to their initial values,
// `coefficient` to six zeros, and a field added later is reset without a change here.
void SkillPreset::Clear() {
  *this = {.damageType = damageType, .customBuffEffect2 = std::move(customBuffEffect2)};
}

}  // namespace Data
}  // namespace kv

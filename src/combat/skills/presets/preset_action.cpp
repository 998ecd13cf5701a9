/*
 * Turns a preset's type into the action that carries it out. Make looks the type up in one table,
 * whose rows hold a factory: Instant wraps a plain function that is done in one frame, Lasting
 * builds a class with progress of its own. The owner of the action then calls Advance each frame
 * until it returns true. The frame loop shared by the repeating presets is here too.
 */
#include "combat/skills/presets/preset_action.h"

#include "battle/world/unit_entity.h"
#include "combat/skills/presets/hit_presets.h"
#include "combat/skills/presets/movement_presets.h"
#include "combat/skills/presets/projectile_presets.h"
#include "combat/skills/presets/pull_presets.h"
#include "combat/skills/presets/rush_presets.h"
#include "combat/skills/presets/support_presets.h"
#include "combat/skills/presets/unit_presets.h"
#include "engine/core/log.h"

namespace kv {
namespace {

using Type = Data::SkillPresetType;
using Preset = Data::SkillPreset;
using Act = void (*)(SkillSpecialAttack&, const Preset&);

class InstantAction final : public PresetAction {
 public:
  InstantAction(SkillSpecialAttack& skill, const Preset& preset, Act act)
      : PresetAction(skill, preset), act(act) {}

 private:
  // The function runs on the first Advance, not when the action is made, and that frame is also
  // the last.
  bool Update() override {
    act(skill, preset);
    return true;
  }

  Act act;
};

// Taking the function as a template argument gives each preset a factory of its own with the plain
// signature that Handler stores, so the table can be constexpr.
template <Act act>
std::shared_ptr<PresetAction> Instant(SkillSpecialAttack& skill, const Preset& preset) {
  return std::make_shared<InstantAction>(skill, preset, act);
}

template <class Action>
std::shared_ptr<PresetAction> Lasting(SkillSpecialAttack& skill, const Preset& preset) {
  return std::make_shared<Action>(skill, preset);
}

struct Handler {
  Type type;
  std::shared_ptr<PresetAction> (*make)(SkillSpecialAttack&, const Preset&);
};

// One row for each type, in no order that matters. NormalHit serves three types, which it shares
// with AreaHit and ConditionHit. A new type needs a row here, or Make returns null for it.
constexpr Handler kHandlers[] = {
    {Type::Buff, Instant<Presets::BuffAroundCaster>},
    {Type::TargetBuff, Instant<Presets::BuffAroundTarget>},
    {Type::NormalHit, Instant<Presets::NormalHit>},
    {Type::DashHit, Lasting<Presets::DashHit>},
    {Type::Teleport, Lasting<Presets::Teleport>},
    {Type::PullingHit, Lasting<Presets::PullingHit>},
    {Type::NormalFire, Instant<Presets::NormalFire>},
    {Type::PenetrationFire, Instant<Presets::PenetrationFire>},
    {Type::DispersalFire, Instant<Presets::DispersalFire>},
    {Type::ReturningFire, Instant<Presets::ReturningFire>},
    {Type::Summon, Lasting<Presets::Summon>},
    {Type::SelfDestruct, Instant<Presets::SelfDestruct>},
    {Type::Backstep, Instant<Presets::Backstep>},
    {Type::AreaHit, Instant<Presets::NormalHit>},
    {Type::Heal, Instant<Presets::Heal>},
    {Type::FallingFire, Instant<Presets::FallingFire>},
    {Type::SplashTrap, Lasting<Presets::SplashTrap>},
    {Type::TimeBomb, Instant<Presets::TimeBomb>},
    {Type::Visible, Instant<Presets::Visible>},
    {Type::RebirthLastHero, Lasting<Presets::RebirthLastHero>},
    {Type::Burrow, Lasting<Presets::Burrow>},
    {Type::Earthquake, Instant<Presets::Earthquake>},
    {Type::PullingToMe, Lasting<Presets::PullingToMe>},
    {Type::BuffArea, Instant<Presets::LayBuffArea>},
    {Type::RandomHit, Lasting<Presets::RandomHit>},
    {Type::RemoveBuff, Instant<Presets::RemoveBuff>},
    {Type::ChainingHit, Instant<Presets::ChainingHit>},
    {Type::MultiHit, Lasting<Presets::MultiHit>},
    {Type::RapidShot, Lasting<Presets::RapidShot>},
    {Type::RapidHit, Lasting<Presets::RapidHit>},
    {Type::MovingHit, Lasting<Presets::MovingHit>},
    {Type::TargetSummon, Instant<Presets::TargetSummon>},
    {Type::TargetChange, Instant<Presets::TargetChange>},
    {Type::BuffExplosion, Instant<Presets::BuffExplosion>},
    {Type::ConditionHit, Instant<Presets::NormalHit>},
};

}  // namespace

// The action keeps references to both arguments, so the skill and the preset must outlive it.
std::shared_ptr<PresetAction> PresetAction::Make(SkillSpecialAttack& skill, const Preset& preset) {
  const Handler* handler = std::ranges::find(kHandlers, preset.type, &Handler::type);
  if (handler != std::end(kHandlers)) return handler->make(skill, preset);
  Log::Error("Skill {} of unit {} has a preset of unknown type {}", skill.identifier,
             skill.unitEntity->code, static_cast<int>(preset.type));
  return nullptr;
}

// With `bulletCount` 3, Act sees `count` at 0, 1 and 2, and a later frame finds 3 and finishes.
// Losing the target ends the preset early.
bool RepeatedAction::Update() {
  if (count >= preset.bulletCount || !Target()) return true;
  if (WaitStep(interval)) {
    // Time beyond the interval is dropped and a frame acts at most once, so the frame rate limits
    // the pace: an interval of 0.02 at 60 frames a second gives one act every second frame.
    stepTime = 0;
    Act(*Target());
    ++count;
  }
  return false;
}

}  // namespace kv

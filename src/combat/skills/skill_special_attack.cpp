/*
 * Runs an active skill from its start checks to its end or interruption. StartSkillProcessing
 * settles the target and resets the run's state; each SkillProcessing call then advances one
 * clock, against which effects, sounds and presets are timed. Presets go strictly one after
 * another, each worked by a PresetAction that may take many frames. A hit inside an action can
 * stop the run, so code that follows a hit must not assume that the run is still going.
 */
#include "combat/skills/skill_special_attack.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_player_control_ai.h"
#include "app/game_manager.h"
#include "battle/presentation/effects/effect_container.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/game_play_team_info.h"
#include "battle/world/unit_entity.h"
#include "battle/world/unit_range.h"
#include "battle/world/vex_component_achievement.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/healing_effects.h"
#include "combat/buffs/level_growth.h"
#include "combat/combat.h"
#include "combat/skills/presets/preset_action.h"
#include "combat/skills/skill_cues.h"
#include "combat/skills/skill_normal_attack.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace kv {

using PresetType = Data::SkillPresetType;

// Keeps a pointer to `info`, so the data must outlive the skill or be replaced by another call.
void SkillSpecialAttack::InitWithData(const Data::SkillAttack& info, int index) {
  identifier = index;
  skillInfo = &info;
  isCastingEffect = false;
  castingEffect = nullptr;
  remainingCoolTime = 0;
  coolTime = info.coolTime;
  mana = info.sp;
  level = 1;
  cbSkillEffect.Clear();

  isNotCastingSkill = info.presets.empty();
  teleportAnimation = !LeadsWithTeleport();
  isHealSkill = false;
  for (const Preset& preset : info.presets) {
    if (preset.type == PresetType::Heal) isHealSkill = true;
    WarmEffectPool(preset);
  }
  if (identifier == 1) unitEntity->damageCallback = DamageCallback;
}

bool SkillSpecialAttack::LeadsWithTeleport() const {
  return !skillInfo->presets.empty() && skillInfo->presets.front().type == PresetType::Teleport;
}

// Asking for an effect without starting it leaves one ready in the pool.
void SkillSpecialAttack::WarmEffectPool(const Preset& preset) const {
  if (preset.buffAffect == BuffDefine::Code::DotDamage) {
    EffectContainer::Singleton().GetEffect("Blood");
  }
  if (preset.buffAffect == BuffDefine::Code::Stunned) {
    EffectContainer::Singleton().GetEffect("Stun");
  }
}

float SkillSpecialAttack::AttackRange() const {
  if (!skillInfo) return 0;
  // A range of 0 counts as the skill's own only when it targets its owner. Otherwise the first
  // preset's radius stands in: range 0 and radius 6 give 6.
  const bool hasOwnRange = skillInfo->range != 0 || skillInfo->targetType2.owner;
  return hasOwnRange || skillInfo->presets.empty() ? skillInfo->range
                                                   : skillInfo->presets.front().radius;
}

const Data::TargetType* SkillSpecialAttack::TargetType() const {
  return skillInfo ? &skillInfo->targetType2 : nullptr;
}

Vec3 SkillSpecialAttack::GetLookAtPoint() const {
  return (target ? *target : *unitEntity).GroundPosition();
}

bool SkillSpecialAttack::CustomConditionCheck() const {
  if (!skillInfo || skillInfo->presets.empty()) return false;
  if (isHealSkill && unitEntity->IsBuffActive(BasisBuffDefine::Type::Aggro)) return false;
  // A revival is recognised by its second preset alone, and is refused while the team has no
  // fallen hero to bring back.
  const bool isRevival =
      skillInfo->presets.size() > 1 && skillInfo->presets[1].type == PresetType::RebirthLastHero;
  return !isRevival || !unitEntity->TeamInfo().lastDyingHeroList.empty();
}

bool SkillSpecialAttack::StartSkillProcessing() {
  // CheckTarget comes last because it has side effects: it may show a notice or send the hero
  // chasing. A skill that fails the other checks must not cause either.
  if (!PrimaryConditionCheck() || !CustomConditionCheck() || !CheckTarget()) return false;
  const Data::TargetType& aim = skillInfo->targetType2;
  // With the caster as its own target, a directional skill without a target goes where the caster
  // faces, because AimAt finds no distance between the two.
  if (aim.owner || (aim.direction && !target)) target = unitEntity;

  SetIsSkillProcessing(true);
  if (unitEntity->combat->IsNormalAttackProcessing()) {
    unitEntity->combat->NormalAttack()->StopSkill();
  }
  ResetRun();

  cbSkillEffect();
  if (auto* gain = unitEntity->buff->GetActive<BuffGainHPOnSkill>()) gain->OnSkillActive();
  if (VexComponent_Achievement* achievement = unitEntity->Achievement()) ++achievement->skill;
  return true;
}

// Whether a skill that needs a target has one in range.
bool SkillSpecialAttack::CheckTarget() {
  if (!skillInfo->targetType2.enemy && !skillInfo->targetType2.area) return true;
  if (VexUtility::CheckTargetIsInRange(unitEntity, target, skillInfo->range)) return true;
  // Only the player's units get a notice or a chase; for others the attempt just fails.
  if (!unitEntity->IsPlayer()) return false;

  if (!target) {
    UIEventGamePlay::Singleton().ShowNoTarget();
  } else if (VexPlayerControlAI* control = unitEntity->AI()->PlayerControlAI()) {
    // On arrival the callback goes through StartSkillProcessing again, so every condition is
    // checked afresh.
    control->SkillChaseCommand(target, skillInfo->range, [this] { OnSkillRange(); });
  }
  return false;
}

void SkillSpecialAttack::ResetRun() {
  SetIsSkillComplete(false);
  elapsedTime = 0;
  // The cooldown is set when the run starts, and StopSkill does not give it back.
  remainingCoolTime = coolTime;
  effectIndex = soundIndex = presetIndex = 0;
  presetType = PresetType::Buff;
  action.reset();
  activeEffectList.clear();
  invisibleUnitList.clear();
  lastTeleportPos.reset();
  teleportAnimation = !LeadsWithTeleport();
  playAnimation = false;
}

void SkillSpecialAttack::SkillProcessing(float deltaTime) {
  elapsedTime += deltaTime;
  // Cast sets `playAnimation`, so the clip starts once in a run. A leading Teleport delays it
  // until `teleportAnimation` is set.
  if (!playAnimation && teleportAnimation) Cast();
  const bool hadEffects = UpdateEffectTriggers();
  const bool hadSounds = UpdateSoundTrigger();

  // While presets remain, the end of the run is not considered, even if `totalProcessTime` has
  // passed.
  if (presetIndex < skillInfo->presets.size()) {
    UpdatePreset(deltaTime);
    return;
  }
  // A run whose last preset is a TargetSummon may end early: with a total of 5 seconds and the
  // summons gone after 3, it ends at 3.
  if (elapsedTime < skillInfo->totalProcessTime && !CheckPreset()) return;

  SetIsSkillProcessing(false);
  invisibleUnitList.clear();
  if (hadEffects || hadSounds) return;
  unitEntity->PlayAnimation(Data::AnimationDefine::Idle);
  SetIsSkillComplete(true);
}

void SkillSpecialAttack::Cast() {
  playAnimation = true;
  // A skill cast on oneself or without a range keeps the caster's facing.
  if (target && target != unitEntity && skillInfo->range > 0) unitEntity->LookAt(GetLookAtPoint());
  if (skillInfo->animationName != Data::AnimationDefine::None) {
    unitEntity->PlayAnimation(skillInfo->animationName);
  }
  if (isCastingEffect && castingEffect) unitEntity->StartRoutine(CastingMsg());
}

// This and the next tell whether any trigger was still to come when the frame began.
bool SkillSpecialAttack::UpdateEffectTriggers() {
  const std::vector<Data::EffectTrigger>& triggers = skillInfo->effects;
  if (effectIndex == triggers.size()) return false;
  // Plays all effects that are due, so a long frame loses none. The list must be sorted by time,
  // since a later trigger blocks those behind it. With times 0, 0.1 and 0.5, a first frame at 0.2
  // plays two.
  while (effectIndex < triggers.size() && triggers[effectIndex].time <= elapsedTime) {
    const Data::EffectTrigger& trigger = triggers[effectIndex++];
    activeEffectList.push_back(
        PlayEffectTrigger(trigger, *unitEntity, target,
                          {.defaultPlayTime = coolTime,
                           .detachTime = trigger.detachTime,
                           .beamTarget = target ? &target->Hitted() : nullptr}));
  }
  return true;
}

bool SkillSpecialAttack::UpdateSoundTrigger() {
  constexpr float kSkillPitch = 1.3f;
  if (soundIndex == skillInfo->sounds.size()) return false;
  const Data::SoundTrigger& trigger = skillInfo->sounds[soundIndex];
  // At most one sound starts in a frame; two with the same time start a frame apart.
  if (trigger.time <= elapsedTime) {
    SoundContainer::PlaySound(trigger.name, unitEntity, 0, false, kSkillPitch, trigger.volume);
    ++soundIndex;
  }
  return true;
}

// At most one preset finishes in a frame.
void SkillSpecialAttack::UpdatePreset(float deltaTime) {
  const Preset& preset = skillInfo->presets[presetIndex];
  // Set before the time check, so StopSkill already treats a waiting TargetSummon as unbreakable.
  // It also outlasts the preset, which CheckPreset relies on.
  presetType = preset.type;
  // `preset.time` counts from the start of the run, not from the end of the preset before. A
  // preset that is already overdue begins in the frame after its predecessor finishes.
  if (elapsedTime < preset.time) return;

  if (!action) action = PresetAction::Make(*this, preset);
  // A hit that stops the run drops `action` while it is still at work.
  const std::shared_ptr<PresetAction> current = action;
  const int run = RunNumber();
  // A preset for which Make returns no action counts as finished at once.
  const bool isFinished = !current || current->Advance(deltaTime);
  // If the run was stopped during Advance, `action` and `presetIndex` are left alone, since they
  // may by then belong to a new run.
  if (!isFinished || !IsRunning(run)) return;
  action.reset();
  ++presetIndex;
}

bool SkillSpecialAttack::CheckPreset() const {
  return presetType == PresetType::TargetSummon &&
         !unitEntity->buff->IsBuffActive(BuffDefine::Code::Summon);
}

void SkillSpecialAttack::StopSkill() {
  if (!IsSkillProcessing()) return;
  // Only death breaks a TargetSummon.
  if (presetType == PresetType::TargetSummon && unitEntity->IsAlive()) return;

  // The flag is cleared first, so a StopSkill call that comes back from the cleanup below returns
  // at once. For the same reason the effect list and the action are emptied before their contents
  // are dealt with.
  SetIsSkillProcessing(false);
  for (EffectHandle& effect : std::exchange(activeEffectList, {})) DisposeEffect(effect);
  if (const std::shared_ptr<PresetAction> stopped = std::move(action)) stopped->Interrupt();
  RevealUnits();
}

void SkillSpecialAttack::HideUnit(UnitEntity& unit) {
  unit.SetModelHidden(UnitEntity::HideReason::Skill, true);
  invisibleUnitList.emplace_back(&unit);
}

void SkillSpecialAttack::RevealUnits() {
  for (UnitEntity* unit : std::exchange(invisibleUnitList, {})) {
    // The list holds handles, and a unit that is gone by now is skipped.
    if (unit) unit->SetModelHidden(UnitEntity::HideReason::Skill, false);
  }
}

Routine SkillSpecialAttack::CastingMsg() {
  constexpr float kShownSeconds = 1;
  // The routine keeps its own handle across the wait, because `castingEffect` may be replaced
  // meanwhile. The object may also be destroyed, hence the second check before hiding it.
  const Handle<GameObject> message = castingEffect;
  message->SetActive(true);
  message->SetSiblingIndex(std::numeric_limits<int>::max());
  const Camera* camera = Camera::Main();
  if (const Canvas* hud = camera ? Canvas::RootOf(*message) : nullptr) {
    // Placed once, so the message does not follow the caster during its second on screen.
    const Vec2 onScreen(camera->WorldToScreenPoint(unitEntity->Top().Position()));
    message->GetTransform().SetPosition(hud->ScreenToWorld(onScreen));
  }
  co_await WaitSeconds(kShownSeconds);
  if (message) message->SetActive(false);
}

float SkillSpecialAttack::GetSharedValueByLevel(const Preset& preset, size_t row) const {
  return CurvedValue(preset, row, level);
}

// A damage row is (amount, growth, not 0 for a percentage of the caster's stat, damage type).
SkillSpecialAttack::Damage SkillSpecialAttack::GetSharedDamageByLevel(const Preset& preset,
                                                                      size_t row) const {
  Damage damage{GetSharedValueByLevel(preset, row),
                static_cast<Affect::DamageType>(ToInt(preset.SharedValue(row, 3)))};
  // For a percentage row, an amount of 50 and a stat of 200 give 100. With 0 in this column the 50
  // is dealt as it is.
  if (preset.SharedValue(row, 2) != 0) {
    damage.amount = damage.amount * unitEntity->combat->GetDamageByType(damage.type) * 0.01f;
  }
  return damage;
}

float SkillSpecialAttack::GetCoefficient(const Preset& preset) const {
  const float lowest = preset.Coefficient(0);
  const float growth = preset.Coefficient(1);
  const float highest = preset.Coefficient(5) != 0 ? preset.Coefficient(5) : lowest;
  // Growth is added after the draw and so shifts the whole range: 1.2 to 1.8 with growth 0.1 and a
  // level factor of 2 becomes 1.4 to 2.0. A highest value of 0 means no range.
  return GameManager::RandomFloat(lowest, highest) + growth * LevelFactor(level);
}

SkillSpecialAttack::Damage SkillSpecialAttack::DrawDamage(const Preset& preset) const {
  const auto type = static_cast<Affect::DamageType>(preset.damageType);
  return {unitEntity->combat->GetDamageByType(type) * GetCoefficient(preset), type};
}

int SkillSpecialAttack::IndexOf(const Preset& preset) const {
  // `preset` must be a reference into this skill's own preset list; the address of a copy gives a
  // meaningless index.
  return static_cast<int>(&preset - skillInfo->presets.data());
}

}  // namespace kv

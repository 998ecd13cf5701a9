// One preset of a skill at work, from the frame in which its time comes until it has finished.
//
// A preset that is over in one frame is a plain function. One that lasts is a class that keeps its
// own progress, so nothing carries over to the next preset or the next run. preset_action.cpp
// lists them all.
#pragma once

#include <memory>

#include "combat/skills/skill_special_attack.h"

namespace kv {

class PresetAction {
 public:
  using Preset = Data::SkillPreset;

  // Null, with an error, for an unknown preset type.
  static std::shared_ptr<PresetAction> Make(SkillSpecialAttack& skill, const Preset& preset);

  PresetAction(SkillSpecialAttack& skill, const Preset& preset)
      : skill(skill), preset(preset), caster(*skill.unitEntity), run(skill.RunNumber()) {}
  PresetAction(const PresetAction&) = delete;
  virtual ~PresetAction() = default;

  // Runs one frame. True when the preset has finished.
  bool Advance(float frameTime) {
    deltaTime = frameTime;
    return Update();
  }
  // The run was stopped before the preset finished: let go of whatever it holds.
  virtual void Interrupt() {}

 protected:
  virtual bool Update() = 0;

  UnitEntity* Target() const { return skill.target; }
  // Ask after dealing damage, which can kill the caster.
  bool IsRunOver() const { return !skill.IsRunning(run); }

  // Counts this frame into the current step, and tells whether the step has lasted `waitTime`.
  bool WaitStep(float waitTime) {
    stepTime += deltaTime;
    return stepTime >= waitTime;
  }
  // How much of `duration` the step has lasted, from 0 to 1.
  float Progress(float duration) const { return duration > 0 ? Clamp01(stepTime / duration) : 1; }

  SkillSpecialAttack& skill;
  const Preset& preset;
  UnitEntity& caster;
  float deltaTime = 0;
  float stepTime = 0;

 private:
  int run;
};

// A preset that goes through the values of `StepType`, starting at the first.
template <class StepType>
class SteppedAction : public PresetAction {
 public:
  using PresetAction::PresetAction;

 protected:
  using Step = StepType;

  void SetStep(Step newStep) {
    step = newStep;
    stepTime = 0;
  }

  Step step{};
};

// A preset that acts `bulletCount` times: at once, and then after each interval.
class RepeatedAction : public PresetAction {
 protected:
  RepeatedAction(SkillSpecialAttack& skill, const Preset& preset, float interval)
      : PresetAction(skill, preset), interval(interval) {
    stepTime = kInfinity;
  }

  virtual void Act(UnitEntity& target) = 0;

  int count = 0;

 private:
  bool Update() final;

  float interval;
};

}  // namespace kv

// Plays a controller's states on a model or on objects. Parameters are read once a frame, when
// poses are made, so only the last value set counts. Everything but the bones also runs headless.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"

namespace kv {

struct AnimatorController;
struct ObjectClip;

struct AnimatorStateInfo {
  std::string_view name;     // Empty when the animator has no state.
  float length = 0;          // Of its clip, in seconds.
  float normalizedTime = 0;  // Runs on past 1.
  bool loop = false;
};

// Hiding its object puts the parameters back; showing it starts the default state.
class Animator final : public Poser {
 public:
  void Describe(Fields& fields) override;
  void SetController(std::shared_ptr<AnimatorController> newController);

  // An unknown parameter is ignored and reads 0.
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);
  int GetInteger(std::string_view name) { return ToInt(GetFloat(name)); }
  bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name);

  float Speed() const { return speed; }
  void SetSpeed(float newSpeed) { speed = newSpeed; }

  // Starts the state at once, with no fade. An unknown one is ignored.
  void Play(std::string_view stateName, float normalizedTime = 0);

  // During a cross-fade the current state is still the one being left.
  AnimatorStateInfo CurrentState();
  std::optional<AnimatorStateInfo> NextState() const;
  bool IsInTransition() const { return next.motion != nullptr; }

  // In seconds; empty when no state has such a clip.
  std::optional<float> ClipLength(std::string_view clipName);

  std::vector<PoseLayer> CurrentPose() const override;

 private:
  // A state together with the clip found for it.
  struct Motion {
    std::string_view name;
    const SkeletalClip* skeletal = nullptr;
    const ObjectClip* objects = nullptr;
    float length = 0;
    bool loop = false;
    int conditionParameter = -1;
    float conditionValue = 0;
    int speedParameter = -1;
  };

  struct Playback {
    const Motion* motion = nullptr;
    float time = 0;
    float weight = 1;

    float ClipTime() const;
    AnimatorStateInfo Info() const;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPose() override;

  void Bind();
  void Rewind();
  void ResetParameters();
  const Motion* FindMotion(std::string_view name) const;
  void Advance(Playback& playback, float seconds) const;
  void AdvanceFade(float seconds);
  void FollowParameters();
  void FadeTo(const Motion& motion);
  Playback& Leading() { return next.motion ? next : current; }

  std::shared_ptr<AnimatorController> controller;
  std::shared_ptr<Model> model;
  std::vector<Motion> motions;
  std::vector<float> parameters;
  float speed = 1;
  bool bound = false;
  bool parametersChanged = true;

  Playback current;
  Playback next;
  std::vector<Playback> fading;  // What still shows of the states that were left.
};

}  // namespace kv

// Plays a model's clips directly, with no states: each has its own time, weight and layer.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"

namespace kv {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

std::string_view ToString(WrapMode mode);

struct ClipState {
  const SkeletalClip* clip = nullptr;
  bool enabled = false;
  float weight = 0;
  int layer = 0;  // A higher layer takes its share of the pose first.
  float time = 0;
  float speed = 1;
  WrapMode wrapMode = WrapMode::Loop;  // Once switches the clip off at its end.

  float fadeRate = 0;  // Weight per second during a cross-fade.

  const std::string& Name() const { return clip->name; }
  float Length() const { return clip->length; }
};

// Takes over the first model on or below its object, from an animator too.
class ClipPlayer final : public Poser {
 public:
  static constexpr float kDefaultFade = 0.3f;

  // In the model's order.
  std::span<ClipState> Clips();
  ClipState* Find(std::string_view name);

  // Both end the other clips of the same layer, and ignore an unknown name.
  void Play(std::string_view name) { CrossFade(name, 0); }
  void CrossFade(std::string_view name, float seconds = kDefaultFade);

  std::vector<PoseLayer> CurrentPose() const override;

 private:
  void OnCreated() override { Clips(); }
  void OnPose() override;

  std::shared_ptr<Model> model;
  std::vector<ClipState> states;
};

}  // namespace kv

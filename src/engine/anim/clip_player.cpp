/*
 * Blends a model's clips into one weighted pose. The clip states are made once, when a model is
 * first found, and the player then makes itself that renderer's poser. Play and CrossFade only set
 * weights and fade rates; OnPose moves time and weight on by the frame, and CurrentPose turns the
 * result into layers without changing anything.
 */
#include "engine/anim/clip_player.h"

#include <map>

#include "engine/core/time.h"

namespace kv {
namespace {

float WrappedTime(const ClipState& state) {
  const float length = state.Length();
  if (length <= 0) return 0;
  // glm::mod rounds down, so a clip played backwards still lands inside its length: -0.5 in a clip
  // of 2 seconds gives 1.5.
  if (state.wrapMode == WrapMode::Loop) return glm::mod(state.time, length);
  if (state.wrapMode != WrapMode::PingPong) return std::clamp(state.time, 0.0f, length);
  // Runs up and then down over twice the length. With a length of 2, time 3 gives 2 - |3 - 2| = 1,
  // on the way back.
  return length - std::abs(glm::mod(state.time, 2 * length) - length);
}

// Rewinds as well, so the next start is from the beginning. Speed, layer and wrap mode are kept.
void SwitchOff(ClipState& state) {
  state.enabled = false;
  state.time = state.weight = state.fadeRate = 0;
}

}  // namespace

KV_COMPONENT(ClipPlayer);

std::string_view ToString(WrapMode mode) {
  // In the order of the enum, whose value is the index.
  constexpr std::string_view kNames[] = {"Once", "Loop", "PingPong", "ClampForever"};
  return kNames[static_cast<int>(mode)];
}

std::span<ClipState> ClipPlayer::Clips() {
  // Until a model is found each call looks again; afterwards the list never grows, so pointers
  // from Find stay good. The states point into the model's clips, which the shared pointer keeps
  // alive.
  if (model) return states;
  auto* renderer = Object().GetComponentInChildren<SkinnedMeshRenderer>(Include::Inactive);
  if (!renderer || !renderer->model) return states;
  model = renderer->model;
  renderer->poser = this;
  for (const SkeletalClip& clip : model->clips) states.push_back({.clip = &clip});
  return states;
}

ClipState* ClipPlayer::Find(std::string_view name) {
  const std::span<ClipState> clips = Clips();
  const auto found = std::ranges::find(clips, name, &ClipState::Name);
  return found != clips.end() ? &*found : nullptr;
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
  ClipState* chosen = Find(name);
  if (!chosen) return;
  const float rate = seconds > 0 ? 1 / seconds : 0;
  for (ClipState& state : states) {
    if (&state == chosen || state.layer != chosen->layer || !state.enabled) continue;
    state.fadeRate = -rate;
    if (rate == 0) SwitchOff(state);
  }
  // A clip that is already playing keeps its time and weight, so playing it again does not restart
  // it.
  if (!chosen->enabled) SwitchOff(*chosen);
  chosen->enabled = true;
  chosen->fadeRate = rate;
  if (rate == 0) chosen->weight = 1;
}

std::vector<PoseLayer> ClipPlayer::CurrentPose() const {
  std::map<int, float, std::greater<>> weightOfLayer;
  for (const ClipState& state : states) {
    if (state.enabled && state.weight > 0) weightOfLayer[state.layer] += state.weight;
  }

  std::vector<PoseLayer> layers;
  float unclaimed = 1;
  // Higher layers come first. If layer 1 weighs 0.25, it leaves 0.75; two clips of weight 1 and
  // 0.5 on layer 0 then get 0.5 and 0.25. A layer without weight is not in the map, so the total
  // is never zero here.
  for (const auto& [layer, total] : weightOfLayer) {
    const float share = std::min(total, unclaimed);
    unclaimed -= share;
    for (const ClipState& state : states) {
      if (!state.enabled || state.layer != layer) continue;
      layers.push_back({state.clip, WrappedTime(state), state.weight * share / total});
    }
  }
  return layers;
}

void ClipPlayer::OnPose() {
  for (ClipState& state : states) {
    if (!state.enabled) continue;
    state.time += Time::Delta() * state.speed;
    state.weight = Clamp01(state.weight + state.fadeRate * Time::Delta());
    // A finished fade is cleared, or it would go on pushing up a weight that is set later.
    if (state.fadeRate > 0 && state.weight == 1) state.fadeRate = 0;

    const bool fadedOut = state.fadeRate < 0 && state.weight == 0;
    const bool ended = state.wrapMode == WrapMode::Once && state.time >= state.Length();
    if (fadedOut || ended) SwitchOff(state);
  }
}

}  // namespace kv

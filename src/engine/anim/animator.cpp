/*
 * Plays a controller's states on an object and cross-fades when a parameter calls for another
 * state. Bind turns the states into motions; current, next and fading point into that vector, so
 * Rewind must follow when it is rebuilt. OnPose moves time on, picks a state, shifts the weights,
 * and applies object clips and their events, while skeletal clips leave through CurrentPose. Calls
 * that look up a name bind first, whereas OnPose and CurrentPose work with what is there.
 */
#include "engine/anim/animator.h"

#include "engine/anim/animator_controller.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace kv {

KV_COMPONENT(Animator);

float Animator::Playback::ClipTime() const {
  // At time 5 a clip of 2 seconds is at 1 if it loops and at 2 if not. glm::mod rounds down, so a
  // loop run backwards wraps to its end: -0.5 becomes 1.5.
  if (!motion->loop || motion->length <= 0) return std::clamp(time, 0.0f, motion->length);
  return glm::mod(time, motion->length);
}

AnimatorStateInfo Animator::Playback::Info() const {
  if (!motion) return {};
  // This time is not wrapped: 5 seconds into a loop of 2 give 2.5. A clip without length counts as
  // finished, at 1.
  return {motion->name, motion->length, motion->length > 0 ? time / motion->length : 1,
          motion->loop};
}

void Animator::Describe(Fields& fields) {
  fields.Resource("controller", controller);
  fields.Value("speed", speed);
}

void Animator::SetController(std::shared_ptr<AnimatorController> newController) {
  controller = std::move(newController);
  bound = false;
  // Binds at once, as OnPose and CurrentPose would otherwise go on with the old controller's
  // motions.
  Bind();
}

void Animator::SetFloat(std::string_view name, float value) {
  Bind();
  const int index = controller ? controller->FindParameter(name) : -1;
  // An unknown name is ignored, and setting the same value again does not ask for a new choice of
  // state.
  if (index >= 0 && std::exchange(parameters[index], value) != value) parametersChanged = true;
}

float Animator::GetFloat(std::string_view name) {
  Bind();
  const int index = controller ? controller->FindParameter(name) : -1;
  return index >= 0 ? parameters[index] : 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  Bind();
  const Motion* motion = FindMotion(stateName);
  if (!motion) return;
  current = {motion, normalizedTime * motion->length};
  next = {};
  fading.clear();
  // The next OnPose checks the conditions again, so a state whose condition holds will fade in
  // over the one played here.
  parametersChanged = true;
}

AnimatorStateInfo Animator::CurrentState() {
  Bind();
  return current.Info();
}

std::optional<AnimatorStateInfo> Animator::NextState() const {
  return IsInTransition() ? std::optional(next.Info()) : std::nullopt;
}

std::optional<float> Animator::ClipLength(std::string_view clipName) {
  Bind();
  const Motion* motion = FindMotion(clipName);
  return motion ? std::optional(motion->length) : std::nullopt;
}

std::vector<PoseLayer> Animator::CurrentPose() const {
  std::vector<PoseLayer> layers;
  const auto add = [&layers](const Playback& playback) {
    if (!playback.motion || !playback.motion->skeletal) return;
    layers.push_back({playback.motion->skeletal, playback.ClipTime(), playback.weight});
  };
  std::ranges::for_each(fading, add);
  // During a transition current is left out, because FadeTo has put a copy of it into fading.
  add(IsInTransition() ? next : current);
  return layers;
}

void Animator::OnEnabled() { Bind(); }

void Animator::OnDisabled() {
  ResetParameters();
  Rewind();
}

void Animator::OnPose() {
  if (!current.motion) return;
  const float seconds = Time::Delta() * speed;
  // A copy, since the events below belong to the state that led when the frame began, even if
  // FollowParameters starts a fade in between.
  const Playback before = Leading();
  Advance(current, seconds);
  if (IsInTransition()) Advance(next, seconds);
  for (Playback& playback : fading) Advance(playback, seconds);
  const float reached = Leading().time;

  if (parametersChanged) FollowParameters();
  // A fade back to the current state is no transition, yet fading still holds the states on their
  // way out. The comparison below holds back a fade that began in this very frame.
  const bool fades = IsInTransition() || !fading.empty();
  if (fades && Leading().motion == before.motion) AdvanceFade(seconds);

  // These come last, since either may hide the object and so rewind the animator.
  if (const Playback& shown = Leading(); shown.motion->objects) {
    shown.motion->objects->Apply(Object(), shown.ClipTime());
  }
  if (const ObjectClip* clip = before.motion->objects) {
    clip->SendEvents(Object(), before.time, reached, before.motion->loop);
  }
}

// Waits for the first use, as that may come while the object has never been active.
void Animator::Bind() {
  if (std::exchange(bound, true)) return;
  motions.clear();
  auto* renderer = Object().GetComponentInChildren<SkinnedMeshRenderer>(Include::Inactive);
  model = renderer ? renderer->model : nullptr;

  for (size_t index = 0; controller && index < controller->states.size(); ++index) {
    const AnimatorController::State& state = controller->states[index];
    const ObjectClip* objects = controller->FindClip(state.name);
    // An object clip wins over a skeletal one of the same name. A state with neither gets no
    // motion, so Play ignores it.
    const SkeletalClip* skeletal = model && !objects ? model->FindClip(state.name) : nullptr;
    if (!objects && !skeletal) continue;
    if (skeletal) renderer->poser = this;
    motions.push_back({state.name, skeletal, objects, objects ? objects->length : skeletal->length,
                       state.loop, state.conditionParameter, state.conditionValue,
                       state.speedParameter});
  }
  ResetParameters();
  // Done only after the loop, as push_back may move the motions that current points to.
  Rewind();
}

void Animator::Rewind() {
  current = next = {};
  fading.clear();
  if (motions.empty()) return;
  const Motion* first = FindMotion(controller->defaultState);
  current.motion = first ? first : &motions.front();
}

void Animator::ResetParameters() {
  parameters.clear();
  parametersChanged = true;
  if (!controller) return;
  for (const auto& parameter : controller->parameters) parameters.push_back(parameter.defaultValue);
}

const Animator::Motion* Animator::FindMotion(std::string_view name) const {
  const auto found = std::ranges::find(motions, name, &Motion::name);
  return found != motions.end() ? &*found : nullptr;
}

void Animator::Advance(Playback& playback, float seconds) const {
  const int parameter = playback.motion->speedParameter;
  playback.time += parameter >= 0 ? seconds * parameters[parameter] : seconds;
}

// The leading state gains weight at a steady rate, and the others share what is left.
void Animator::AdvanceFade(float seconds) {
  Playback& leading = Leading();
  const float gained = std::min(leading.weight + seconds / controller->fadeSeconds, 1.0f);
  // Clearing first also covers a leading weight of 1, which would make the divisor below zero.
  // With fadeSeconds 0.25 and a step of 0.05, the leading weight goes from 0.2 to 0.4 and a lone
  // fading state from 0.8 to 0.8 * 0.6 / 0.8 = 0.6, so the sum stays 1.
  if (gained >= 1) fading.clear();
  for (Playback& playback : fading) playback.weight *= (1 - gained) / (1 - leading.weight);
  leading.weight = gained;
  if (IsInTransition() && gained >= 1) current = std::exchange(next, {});
}

void Animator::FollowParameters() {
  parametersChanged = false;
  // The first match in the controller's order wins, by exact equality. Without a match the leading
  // state plays on.
  const auto chosen = std::ranges::find_if(motions, [this](const Motion& motion) {
    return motion.conditionParameter >= 0 &&
           parameters[motion.conditionParameter] == motion.conditionValue;
  });
  if (chosen != motions.end() && &*chosen != Leading().motion) FadeTo(*chosen);
}

// A fade shows nothing in the frame it begins, and a loop that is still fading out is taken up
// where it is. So a state that is asked for during a single frame never shows.
void Animator::FadeTo(const Motion& motion) {
  if (controller->fadeSeconds <= 0) {
    current = {&motion};
    return;
  }
  if (Leading().weight > 0) fading.push_back(Leading());

  next = {&motion, 0, 0};
  const auto resumed = std::ranges::find(fading, &motion, &Playback::motion);
  // Say A, at 0.8, is fading out under B, at 0.2, when A is asked for again. B joins fading, and a
  // looping A leaves it to become current once more, with its weight and time kept. If A does not
  // loop, it starts again from 0 while its old copy fades out.
  if (!motion.loop || resumed == fading.end()) return;
  next = *resumed;
  fading.erase(resumed);
  if (next.motion == current.motion) current = std::exchange(next, {});
}

}  // namespace kv

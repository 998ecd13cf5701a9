/*
 * Drives one frame of the object world: it advances the clocks, runs the hooks and routines in a
 * fixed order, then destroys what is doomed and changes the scene. Whether the program is ending
 * is read from the exit code alone, which Quit and Fail set and EndFrame acts on.
 */
#include "engine/core/runtime.h"

#include <cstdlib>
#include <optional>

#include "engine/core/frame_hooks.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace kv {
namespace {

struct State {
  std::filesystem::path dataDir;
  std::optional<int> exitCode;
  std::string failReason;
  bool quitAnnounced = false;
} state;

}  // namespace

Time::Clocks Time::clocks;

template <class Notice>
void Runtime::Broadcast(Notice notice) {
  // Walks a copy of the roots, because a notice may add or remove some.
  for (const GameObject* root : std::vector(Scene::Roots())) {
    for (Component* component : root->GetComponentsInChildren<Component>()) {
      if (component->created) notice(*component);
    }
  }
}

void Runtime::BeginFrame(float realSeconds) {
  Time::Clocks& clocks = Time::clocks;
  ++clocks.frames;
  clocks.unscaledDelta = realSeconds > 0 ? realSeconds : 0;
  clocks.delta = clocks.unscaledDelta * clocks.scale;
  clocks.unscaled += clocks.unscaledDelta;
  clocks.now += clocks.delta;
  Log::Deliver();

  // Catches up with the scaled clock, so a frame may run no step or several. Were the step 0.02
  // and the fixed clock 0.05 behind, two would run and 0.01 would be left for later frames.
  while (Time::Fixed() + Time::kFixedStep <= clocks.now) {
    ++clocks.fixedSteps;
    FrameHooks::RunFixedStep();
  }
}

void Runtime::UpdateObjects() {
  FrameHooks::RunFrame();
  RoutineScheduler::ResumeDue();
  FrameHooks::RunPose();
  FrameHooks::RunLateFrame();
}

void Runtime::PlaceObjects() { FrameHooks::RunPlace(); }

void Runtime::EndFrame() {
  RoutineScheduler::ResumeAtEndOfFrame();
  // After the routines, so that what they doomed goes in this same frame, and before a new scene
  // is made.
  Scene::DestroyDoomed();
  if (!IsQuitting()) {
    Scene::LoadPending();
  } else if (!std::exchange(state.quitAnnounced, true)) {
    Broadcast([](Component& component) { component.OnQuit(); });
  }
  // Comes last, so that what OnQuit changes is still written.
  Settings::Save();
}

void Runtime::NotifyPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Runtime::NotifyFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Runtime::Quit(int exitCode) {
  // The first code stands: Quit(0) and then Quit(3) exits with 0. Only Fail overrides it.
  if (!state.exitCode) state.exitCode = exitCode;
}

bool Runtime::IsQuitting() { return state.exitCode.has_value(); }

int Runtime::ExitCode() { return state.exitCode.value_or(0); }

void Runtime::Fail(std::string reason) {
  if (!state.failReason.empty()) return;
  if (Resources::RepeatsFault(reason)) {
    Log::HandOn(reason);
  } else if (reason != Log::LastError()) {
    Log::Error("{}", reason);
  }
  state.failReason = std::move(reason);
  // Even when the program was already on its way to a clean end.
  state.exitCode = EXIT_FAILURE;
}

const std::string& Runtime::FailReason() { return state.failReason; }

const std::filesystem::path& Runtime::DataDir() { return state.dataDir; }

void Runtime::SetDataDir(const std::filesystem::path& folder) { state.dataDir = folder; }

void Runtime::Reset() {
  Scene::DestroyAll();
  // Must follow the destruction, whose hooks may still change settings, and precede RunAll, which
  // empties the settings store.
  Settings::Save();
  GlobalReset::RunAll();
  Time::clocks = {};
  // Forgets the data folder too, so it has to be set again.
  state = {};
}

}  // namespace kv

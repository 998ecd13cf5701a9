/*
 * Starts the engine's modules, drives them frame by frame and shows a failure at the end. Start
 * opens what the options ask for, and Run then calls Step until the runtime quits. Step updates
 * the objects first, then lays out and draws the result. Run and FailAtStart both finish in
 * ShowFailure, which has its own small loop that steps no game.
 */
#include "engine/engine.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/audio_mixer.h"
#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/window_events.h"
#include "engine/render/compositor.h"
#include "engine/render/debug_draw.h"
#include "engine/render/failure_box.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/ui/ui_system.h"

namespace kv {
namespace {

// An unset notice means no change. The tests ask whether a notice is set, not what it says, so a
// loss of focus is passed on as well.
void Announce(const WindowNotices& notices) {
  if (notices.focused) Runtime::NotifyFocus(*notices.focused);
  if (notices.paused) Runtime::NotifyPause(*notices.paused);
  if (notices.closeRequested) Runtime::Quit();
}

}  // namespace

std::unique_ptr<Engine> Engine::Start(const EngineOptions& options) {
  std::unique_ptr<Engine> engine(new Engine);

  Screen::Resize(options.width, options.height);
  if (!options.headless) {
    engine->window =
        Window::Open({options.title, options.width, options.height, options.offscreen});
    // Dropping the half-started engine runs its destructor, which resets the runtime.
    if (!engine->window) return nullptr;
    engine->drawOnDemand = options.drawOnDemand;
    UiSystem::Start();
  }

  engine->places = !options.headless;
  Runtime::SetDataDir(options.dataDir);
  if (!options.dataDir.empty()) Settings::Open(options.dataDir / "settings.json");
  if (!options.headless && !options.offscreen) {
    engine->mixer = AudioMixer::Open(AudioMixer::Output::Device);
  }

  return engine;
}

// Runs before the members are destroyed, so the window and the mixer still exist while the runtime
// resets.
Engine::~Engine() { Runtime::Reset(); }

int Engine::FailAtStart(const EngineOptions& options, std::string reason) {
  Runtime::Fail(std::move(reason));
  std::unique_ptr<Engine> engine(new Engine);
  if (!options.headless && !options.offscreen) {
    // With no display the log has already said it all.
    engine->window = Window::Open(
        {.title = options.title, .width = options.width, .height = options.height, .quiet = true});
  }
  engine->ShowFailure();
  // The exit code is read before `engine` goes out of scope and resets the runtime.
  return Runtime::ExitCode();
}

void Engine::Step(float seconds) {
  Runtime::BeginFrame(seconds);
  if (window) {
    Announce(PollWindowEvents());
    window->TrackSize();
    DebugDraw::Clear();
  }
  if (places) UiSystem::FitCanvases();
  UiSystem::BeginFrame();
  Runtime::UpdateObjects();
  if (places) Runtime::PlaceObjects();
  UiSystem::FinishFrame();
  if (places) UiSystem::LayOut();
  if (window) Draw();

  Runtime::EndFrame();
  // Goes by the current mixer, not the member, which is null in a headless or offscreen engine.
  if (AudioMixer* playing = AudioMixer::Current()) playing->Update();
}

void Engine::Draw() {
  Compositor::Advance();
  // The compositor has still advanced, so only the picture and its presentation are saved.
  if (drawOnDemand) return;
  Compositor::DrawFrame();
  window->Present();
}

int Engine::Run() {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<float>;
  // After a stall the game loses time rather than leaping ahead.
  constexpr float kLongestFrame = 1.0f / 3;

  Clock::time_point frameStart = Clock::now();
  while (!Runtime::IsQuitting()) {
    if (const int rate = Time::TargetFrameRate(); rate > 0) {
      // At 60 frames a second, a frame that has taken 5 ms sleeps about 11.7 ms. One that is
      // already late gives a negative time and does not sleep.
      std::this_thread::sleep_for(Seconds(1.0f / rate) - (Clock::now() - frameStart));
    }
    // Taken after the sleep, so the measured step includes it.
    const Clock::time_point previous = std::exchange(frameStart, Clock::now());
    Step(std::min(Seconds(frameStart - previous).count(), kLongestFrame));
  }
  ShowFailure();
  return Runtime::ExitCode();
}

void Engine::ShowFailure() {
  if (!window || !window->IsShown() || Runtime::FailReason().empty()) return;
  // The box is quiet: it needs no more than a few frames a second.
  constexpr auto kFrame = std::chrono::milliseconds(50);

  FailureBox box(Runtime::FailReason());
  // What the player did before the box came up does not close it, nor does lifting a finger that
  // was already down.
  PollWindowEvents();
  Input::BeginFrame();
  bool pressed = false;
  for (;;) {
    const WindowNotices notices = PollWindowEvents();
    Input::BeginFrame();
    // Kept across passes, as the press and its lift may come in different ones.
    pressed |= Input::PointerDown();
    if (notices.closeRequested || (pressed && Input::PointerUp()) || Input::KeyDown(Key::Enter) ||
        Input::KeyDown(Key::Escape)) {
      return;
    }
    window->TrackSize();
    box.Draw();
    window->Present();
    std::this_thread::sleep_for(kFrame);
  }
}

}  // namespace kv

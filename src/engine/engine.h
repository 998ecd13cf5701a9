// The engine as a whole: starts its modules and takes them through each frame in order.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kv {

class AudioMixer;
class Window;

struct EngineOptions {
  std::string title;
  std::filesystem::path dataDir;  // Empty keeps the settings in memory.
  bool headless = true;           // No window, drawing or mixing; all else runs alike.
  int width = 1280;               // Of the window, or the nominal screen when headless.
  int height = 720;
  bool offscreen = false;     // When not headless: draws with no display, and is silent.
  bool drawOnDemand = false;  // Draws for screenshots only, so that a long test is quick.
};

// One at a time. Its end destroys every object and resets all global state.
class Engine {
 public:
  // Null, with one error logged, when the machine cannot give what the options ask for.
  static std::unique_ptr<Engine> Start(const EngineOptions& options);
  ~Engine();

  // Ends a program that cannot start, such as one whose data folder is unusable: the reason is
  // logged and, where a window can be opened on a display, shown in the failure box until the
  // player closes it. Nothing is read from the data folder or written to it. Gives the exit code.
  static int FailAtStart(const EngineOptions& options, std::string reason);

  // One whole frame that lasts `seconds`.
  void Step(float seconds);

  // Steps in real time, at the target frame rate, until the game quits. Gives the exit code.
  int Run();

  // With no window the layouts and the place hooks, which only a picture shows, are skipped. This
  // runs them all the same, for a test that touches things or looks at where they are.
  void PlaceUnseen() { places = true; }

 private:
  Engine() = default;

  void Draw();
  // When the program has failed (Runtime::Fail) with a window on a display, shows the reason until
  // the player closes it with a click, a touch, Return or Escape. With no window the log says it.
  void ShowFailure();

  std::unique_ptr<Window> window;
  bool drawOnDemand = false;
  bool places = false;
  std::unique_ptr<AudioMixer> mixer;
};

}  // namespace kv

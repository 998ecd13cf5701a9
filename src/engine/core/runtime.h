// The frame of the object world, and the notices that reach every component.
#pragma once

#include <filesystem>
#include <string>

namespace kv {

class Runtime {
 public:
  // A frame is these three in order. Input is delivered after the first, and the picture is drawn
  // after the second.
  static void BeginFrame(float realSeconds);
  static void UpdateObjects();
  static void EndFrame();
  // Between the second and the third, where something may show what it places: the place hooks.
  static void PlaceObjects();

  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);

  // Ends the loop after this frame, which then runs the quit hooks.
  static void Quit(int exitCode = 0);
  static bool IsQuitting();
  static int ExitCode();

  // Ends the program because something that it cannot do without is unusable. The reason names the
  // file or the request; it is logged, shown until the player closes it where there is a screen,
  // and the program exits non-zero. Only the first reason counts, and one that is the last error
  // logged, or that hands on a file's fault logged by its loader, is not logged again.
  static void Fail(std::string reason);
  // What Fail was given, or the empty text.
  static const std::string& FailReason();

  // Where the player's files go; empty when nothing is to be kept.
  static const std::filesystem::path& DataDir();
  static void SetDataDir(const std::filesystem::path& folder);

  // Destroys every object, saves the settings and drops all global state. Not from within a frame.
  static void Reset();

 private:
  template <class Notice>
  static void Broadcast(Notice notice);
};

}  // namespace kv

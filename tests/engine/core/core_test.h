// An engine without a window, and a component whose hooks a test can script.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "support/temp_folder.h"

namespace kv {

class HookProbe : public Component {
 public:
  // "name.hook" for every hook that any probe has run.
  static inline std::vector<std::string> calls;

  explicit HookProbe(int order = 0) : order(order) {}

  std::map<std::string, std::function<void()>> on;

 private:
  void Note(const std::string& hook) {
    calls.push_back(Object().Name() + '.' + hook);
    if (on.contains(hook)) on[hook]();
  }

  int Order() const override { return order; }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnPlace() override { Note("place"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnQuit() override { Note("quit"); }

  int order;
};

class CoreTest : public testing::Test {
 protected:
  CoreTest() {
    HookProbe::calls.clear();
    Resources::Mount(files.Path());
  }

  static HookProbe* MakeProbe(std::string name, GameObject* parent = nullptr, int order = 0) {
    return GameObject::Create(std::move(name), parent)->AddComponent<HookProbe>(order);
  }

  // The calls since the last time of asking.
  static std::vector<std::string> Calls() { return std::exchange(HookProbe::calls, {}); }

  void Step(int frames = 1, float seconds = 0.25f) {
    while (frames-- > 0) engine->Step(seconds);
  }

  TempFolder files;
  std::unique_ptr<Engine> engine = Engine::Start({});
};

}  // namespace kv

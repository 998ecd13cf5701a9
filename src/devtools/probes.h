// Small components that a developer puts on an object to try something out.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Template;
class ZunToggle;

// The cheat overlay is switched off: it removes its object before anything is drawn.
class Cheat final : public Component {
 public:
  bool useCheat = true;

 private:
  void OnFirstFrame() override;
};

// Logs the notifications of toggles.
class ToggleTest final : public Component {
 public:
  std::vector<Handle<ZunToggle>> customToggleList;

  void OnNitify(int i, bool isActive);
  void Describe(Fields& fields) override;
};

// Holds a resource for a loading trial, and does nothing with it.
class LoadTest final : public Component {
 public:
  std::shared_ptr<Template> assetBundle;

  void Describe(Fields& fields) override;
};

// A component with no behaviour at all.
class image final : public Component {};

}  // namespace kv

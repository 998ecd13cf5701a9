// Fog components for scenery rather than units. No scene of ours steps them.
#pragma once

#include <memory>
#include <vector>

#include "battle/world/fog/revealer.h"
#include "engine/core/component.h"

namespace kv {

class Renderer;

// Lifts the fog round its object, for both sides.
class FogRevealer final : public Component {
 public:
  Vec2 range{2, 30};  // Inner, outer.
  Revealer::LOSChecks lineOfSightCheck = Revealer::LOSChecks::None;
  bool isActive = true;

  void UpdateStep();
  void Describe(Fields& fields) override;

 private:
  void OnDestroyed() override;

  std::shared_ptr<Revealer> revealer;
};

// Draws its object only while the shown side can see it.
class FogRenderers final : public Component {
 public:
  bool IsVisible() const { return isVisible; }
  // Collects the renderers again, after the object's children have changed.
  void Rebuild();
  void UpdateStep();

 private:
  void OnCreated() override { Rebuild(); }

  std::vector<Handle<Renderer>> renderers;
  bool isVisible = true;
};

// Marks the object that holds a scene's sight map.
class VexSightMapManager final : public Component {
 public:
  static VexSightMapManager* Singleton() { return singleton; }

 private:
  static inline Handle<VexSightMapManager> singleton;

  void OnCreated() override { singleton = this; }
};

}  // namespace kv

// A battle's pool of blob shadows that are laid on the ground under units.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"

namespace kv {

class Template;
class UnitEntity;

class FakeShadow {
 public:
  FakeShadow(const Template* layout, GameObject* container);

  bool inUse = false;
  Handle<GameObject> obj;

  void Show(bool shown);

  // Relative to its unit's size.
  void SetScale(float scale);
  void Attach(UnitEntity& unit);
  void UpdatePosition();
  void Dispose();
  void Destroy();

 private:
  Handle<UnitEntity> entity;
};

class FakeShadowManager {
 public:
  // Made on first use in the current scene, so never ask for it during a teardown.
  static FakeShadowManager& Singleton();
  static void Destroy();

  bool Enabled() const { return enabled; }
  void SetEnabled(bool enable);

  void UpdateStep(float deltaTime);
  FakeShadow& GetShadow();

  // Frees every shadow; `clean` also destroys them.
  void Dispose(bool clean);

 private:
  FakeShadowManager();

  std::vector<std::unique_ptr<FakeShadow>> shadowList;
  std::shared_ptr<Template> shadowPrefab;
  bool enabled = false;
  Handle<GameObject> container;
};

}  // namespace kv

/*
 * Hands out flat blob shadows from a growing pool and moves those in use under their units on each
 * UpdateStep. GetShadow returns a free entry without marking it; FakeShadow::Attach binds it to a
 * unit and sets inUse, so attach it before asking for another. Dispose hides an entry and frees it
 * for reuse, while Destroy also destroys its object.
 */
#include "battle/presentation/shadows/fake_shadow_manager.h"

#include "app/game_manager.h"
#include "battle/world/unit_entity.h"
#include "engine/core/global_reset.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"

namespace kv {
namespace {

constexpr const char* kContainerName = "ShadowContainer";
constexpr float kAttachedScale = 2;

std::unique_ptr<FakeShadowManager> instance;
const GlobalReset kReset([] { instance.reset(); });

}  // namespace

FakeShadow::FakeShadow(const Template* layout, GameObject* container)
    : obj(layout ? Instantiate(*layout, container) : nullptr) {}

void FakeShadow::Show(bool shown) {
  if (obj) obj->SetActive(shown);
}

void FakeShadow::SetScale(float scale) {
  if (!obj || !entity) return;
  // Width and depth follow the unit and the height stays 1: a unit of Size 1.5 at scale 2 gets (3,
  // 1, 3).
  const float across = entity->Size() * scale;
  obj->GetTransform().SetLocalScale({across, 1, across});
}

void FakeShadow::Attach(UnitEntity& unit) {
  // Must come before SetScale, which does nothing without an entity.
  entity = &unit;
  SetScale(kAttachedScale);
  Show(true);
  inUse = true;
}

void FakeShadow::UpdatePosition() {
  // A shadow whose unit is gone gives itself back to the pool.
  if (!entity) return Dispose();
  if (obj) obj->GetTransform().SetPosition(Flat(entity->Position()));
}

void FakeShadow::Dispose() {
  inUse = false;
  Show(false);
}

void FakeShadow::Destroy() {
  Dispose();
  if (obj) obj->Destroy();
}

FakeShadowManager::FakeShadowManager()
    : shadowPrefab(GameManager::Load("Prefabs/ETC/Shadow")),
      container(Scene::Find(kContainerName)) {
  if (!container) container = GameObject::Create(kContainerName);
  SetEnabled(true);
}

FakeShadowManager& FakeShadowManager::Singleton() {
  if (!instance) instance.reset(new FakeShadowManager);
  return *instance;
}

void FakeShadowManager::Destroy() {
  // A reset alone would drop the entries without calling Destroy on their scene objects.
  if (instance) instance->Dispose(true);
  instance.reset();
}

void FakeShadowManager::SetEnabled(bool enable) {
  enabled = enable;
  if (container) container->SetActive(enable);
}

void FakeShadowManager::UpdateStep(float) {
  if (!enabled) return;
  for (const auto& shadow : shadowList) {
    if (shadow->inUse) shadow->UpdatePosition();
  }
}

FakeShadow& FakeShadowManager::GetShadow() {
  for (const auto& shadow : shadowList) {
    if (!shadow->inUse) return *shadow;
  }
  // The list holds pointers, so references handed out earlier stay valid when it grows.
  return *shadowList.emplace_back(std::make_unique<FakeShadow>(shadowPrefab.get(), container));
}

void FakeShadowManager::Dispose(bool clean) {
  for (const auto& shadow : shadowList) clean ? shadow->Destroy() : shadow->Dispose();
  if (clean) shadowList.clear();
}

}  // namespace kv

/*
 * Pushes a light direction and a floor height into a list of registered materials. OnFrame
 * compares lightDirection with the last applied value about once a second, and the materials are
 * written only when it differs. A material added later gets neither value until the direction
 * changes or RefreshShadow runs.
 */
#include "battle/presentation/shadows/shadow_manager.h"

#include "app/kept_component.h"
#include "engine/core/time.h"
#include "engine/render/material.h"

namespace kv {
namespace {

Handle<ShadowManager> instance;

}  // namespace

ShadowManager& ShadowManager::Singleton() { return KeptComponent(instance, "ShadowManager"); }

void ShadowManager::ResetShadow() {
  if (instance) instance->materialList.clear();
}

void ShadowManager::SetLightDirection(Vec3 direction) {
  if (SamePosition(direction, selfLightDirection)) return;
  selfLightDirection = direction;
  ApplyLightDirection();
}

void ShadowManager::RefreshShadow() {
  ApplyLightDirection();
  SetShadowHeight(0);
}

void ShadowManager::AddUnitMaterial(std::shared_ptr<Material> material) {
  // A material added twice is kept once, so a single RemoveUnitMaterial takes it out.
  if (!material || std::ranges::count(materialList, material) > 0) return;
  materialList.push_back(std::move(material));
}

void ShadowManager::RemoveUnitMaterial(const std::shared_ptr<Material>& material) {
  std::erase(materialList, material);
}

void ShadowManager::SetShadowHeight(float height) {
  for (const auto& material : materialList) material->SetFloat("_FloorHight", height);
}

void ShadowManager::OnFrame() {
  timer += Time::Delta();
  // The timer starts full, so the first frame already applies the direction.
  if (timer < kCheckSeconds) return;
  SetLightDirection(lightDirection);
  timer = 0;
}

void ShadowManager::ApplyLightDirection() {
  const Vec4 direction(Normalized(selfLightDirection), 0);
  for (const auto& material : materialList) material->SetVector("_LightDirection", direction);
}

}  // namespace kv

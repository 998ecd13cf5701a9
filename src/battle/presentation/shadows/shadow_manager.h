// Keeps the light direction and floor height of the materials that cast a flat shadow in the lobby.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Material;

class ShadowManager final : public Component {
 public:
  // Made on first use, and kept across scenes.
  static ShadowManager& Singleton();

  // Forgets every material.
  static void ResetShadow();

  Vec3 lightDirection{0.11f, 1.64f, -0.71f};  // Applied within a second.

  Vec3 LightDirection() const { return lightDirection; }
  void SetLightDirection(Vec3 direction);

  void RefreshShadow();
  void AddUnitMaterial(std::shared_ptr<Material> material);
  void RemoveUnitMaterial(const std::shared_ptr<Material>& material);
  void SetShadowHeight(float height);

 private:
  static constexpr float kCheckSeconds = 1;

  void OnFrame() override;
  void ApplyLightDirection();

  std::vector<std::shared_ptr<Material>> materialList;
  Vec3 selfLightDirection{0};  // As last applied.
  float timer = kCheckSeconds;
};

}  // namespace kv

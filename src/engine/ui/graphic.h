// A UI element that is seen: the base of images and texts. By itself it draws nothing, but catches
// touches like any other graphic, whatever its alpha.
#pragma once

#include <memory>

#include "engine/ui/ui_element.h"

namespace kv {

class Material;

class Graphic : public UiElement {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color newColor) { color = newColor.WithAlpha(Clamp01(newColor.a)); }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = Clamp01(alpha); }

  // Replaces the ordinary way of drawing; null restores it.
  const std::shared_ptr<Material>& GetMaterial() const { return material; }
  void SetMaterial(std::shared_ptr<Material> replacement) { material = std::move(replacement); }

  void SetRaycastTarget(bool catches) { raycastTarget = catches; }
  bool CatchesTouches() const override { return raycastTarget; }

  void Describe(Fields& fields) override;

 private:
  Color color;
  std::shared_ptr<Material> material;
  bool raycastTarget = true;
};

}  // namespace kv

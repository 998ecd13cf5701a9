// Base of the components that cameras draw.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace kv {

class Renderer : public Component {
 public:
  // Every renderer that is active and enabled, in no particular order.
  static std::span<Renderer* const> All();

  // Among see-through things a lower order draws first; equal ones draw from far to near.
  int sortingOrder = 0;

  void Describe(Fields& fields) override;

  // The material as the layout gave it, unless the renderer has taken one of its own. Never null:
  // where the default material is unusable, the program ends (Runtime::Fail) and this draws
  // nothing.
  const std::shared_ptr<Material>& SharedMaterial();
  void SetSharedMaterial(std::shared_ptr<Material> shared);

  // A copy for this renderer alone, made at the first call.
  Material& OwnMaterial();

  // A second off switch beside the enabled flag, so that two reasons to hide never undo each other.
  bool IsConcealed() const { return concealed; }
  void SetConcealed(bool conceal) { concealed = conceal; }

  virtual Bounds WorldBounds() const = 0;

  // For the Compositor, so never called headless. Advance comes once a frame, in view or not.
  virtual void Advance() {}
  virtual void Draw(const View& view) = 0;

 protected:
  // The resource path of the material for when the layout names none.
  explicit Renderer(std::string_view defaultMaterial) : defaultMaterial(defaultMaterial) {}

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::string_view defaultMaterial;
  std::shared_ptr<Material> material;
  size_t place = 0;  // In All().
  bool ownsMaterial = false;
  bool concealed = false;
};

}  // namespace kv

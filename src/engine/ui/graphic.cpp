/*
 * Lets animation clips drive UI components by property name, and describes the fields that
 * graphics share. Each property looks up its component when a value arrives and ignores objects
 * that lack it.
 */
#include "engine/ui/graphic.h"

#include "engine/anim/object_clip.h"
#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace kv {
namespace {

// A CanvasGroup takes precedence: on an object with both, the graphic's own alpha stays as it is.
const AnimatedProperty kAlpha("alpha", [](GameObject& object, Vec4 value) {
  if (auto* group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(value.x);
  if (auto* graphic = object.GetComponent<Graphic>()) graphic->SetAlpha(value.x);
});

const AnimatedProperty kColor("color", [](GameObject& object, Vec4 value) {
  if (auto* graphic = object.GetComponent<Graphic>()) {
    graphic->SetColor({value.r, value.g, value.b, value.a});
  }
});

const AnimatedProperty kSize("size", [](GameObject& object, Vec4 value) {
  if (auto* rect = object.GetComponent<RectTransform>()) rect->SetSizeDelta(Vec2(value));
});

// Values outside 0..1 are clamped by the setter.
const AnimatedProperty kFillAmount("fillAmount", [](GameObject& object, Vec4 value) {
  if (auto* image = object.GetComponent<Image>()) image->SetFillAmount(value.x);
});

}  // namespace

KV_COMPONENT(Graphic);

void Graphic::Describe(Fields& fields) {
  fields.Value("color", color);
  fields.Resource("material", material);
  fields.Value("raycastTarget", raycastTarget);
}

}  // namespace kv

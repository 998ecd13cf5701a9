/*
 * Moves UI pictures frame by frame: a strength goes to a material, a growing offset scrolls a
 * texture, and a curve places a rectangle. The image or rectangle is found on the component's own
 * object.
 */
#include "battle/presentation/effects/picture_motions.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kv {

KV_COMPONENT(DistotionShaderHandler);
KV_COMPONENT(UVAnimation);
KV_COMPONENT(TweenAnimation);

void DistotionShaderHandler::Describe(Fields& fields) { fields.Value("normal", normal); }

void DistotionShaderHandler::OnFrame() {
  const Image* image = GetComponent<Image>();
  if (image && image->GetMaterial()) image->GetMaterial()->SetFloat("_nomalintensity", normal);
}

void UVAnimation::Describe(Fields& fields) {
  fields.Value("width", width);
  fields.Value("ratio", ratio);
  fields.Value("speed", speed);
}

void UVAnimation::OnFirstFrame() { image = GetComponent<RawImage>(); }

void UVAnimation::OnFrame() {
  offset += speed * Time::Delta();
  for (float* coordinate : {&offset.x, &offset.y}) {
    // Dropping one whole texture keeps the offset small, with no jump where the texture repeats:
    // 1.05 becomes 0.05, and -1.2 becomes -0.2.
    if (std::abs(*coordinate) > 1) *coordinate -= glm::sign(*coordinate);
  }
  // With ratio on, a width of 1 on a screen of aspect 2 gives a height of 0.5.
  if (image) image->SetUvRect({offset.x, offset.y, width, ratio ? width / Screen::Aspect() : 1});
}

void TweenAnimation::Describe(Fields& fields) {
  fields.Value("offset", offset);
  fields.Value("ac", ac);
  fields.Value("duration", duration);
  // OnFrame divides by the duration.
  if (duration <= 0) fields.Fail("a tween must take some time");
}

void TweenAnimation::OnFirstFrame() {
  rect = &RectTransform::Of(Object());
  start = rect->AnchoredPosition();
  end = start + offset;
}

void TweenAnimation::OnFrame() {
  t += Time::Delta();
  // The frame that overruns places nothing, so the last position stays for that frame and the next
  // pass starts after it.
  if (t > duration) {
    t = 0;
  } else {
    rect->SetAnchoredPosition(Lerp(start, end, ac.Evaluate(t / duration)));
  }
}

}  // namespace kv

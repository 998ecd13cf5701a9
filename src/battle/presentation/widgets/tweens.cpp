/*
 * Drives small animations frame by frame, with settings that come from the layout through
 * Describe. The fade, scale, drop and rotate components advance by the frame's time, while
 * FlagAnimation and AnimateAlpha only pass a value on to an Animator or a material. Those that
 * need a Graphic, RawImage, Animator or Renderer look for it on their own object and change
 * nothing without it.
 */
#include "battle/presentation/widgets/tweens.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"

namespace kv {
namespace {

// A repeating texture looks the same a whole unit on.
float KeepNearZero(float offset) {
  // 1.2 becomes 0.2 and -1.2 becomes -0.2. One unit is taken off per call, enough while a frame
  // moves less than that.
  if (offset > 1) return offset - 1;
  return offset < -1 ? offset + 1 : offset;
}

}  // namespace

KV_COMPONENT(FadeAnimation);
KV_COMPONENT(ScaleAnimation);
KV_COMPONENT(DropAnimation);
KV_COMPONENT(RotateAnimation);
KV_COMPONENT(FlagAnimation);
KV_COMPONENT(AnimateAlpha);

void FadeAnimation::Describe(Fields& fields) {
  fields.Value("ac", ac);
  fields.Value("duration", duration);
  fields.Value("trunOff", trunOff);
}

void FadeAnimation::OnCreated() {
  image = GetComponent<Graphic>();
  isPlay = true;
}

void FadeAnimation::SetPlay(bool play) {
  // Asking for the current state again does nothing, so a running fade is not restarted.
  if (std::exchange(isPlay, play) == play) return;
  if (play) {
    t = 0;
  } else if (image) {
    image->SetColor(kWhite);
  }
}

void FadeAnimation::OnFrame() {
  if (!isPlay || !image) return;
  t += Time::Delta();
  // A duration of 0 ends the fade at once and avoids a division by zero.
  if (t <= duration && duration > 0) {
    image->SetColor(kWhite.WithAlpha(ac.Evaluate(t / duration)));
    return;
  }
  // Without trunOff the fade starts over on the next frame; with it, it starts from the beginning
  // when the object is shown again.
  t = 0;
  if (trunOff) SetActive(false);
}

void ScaleAnimation::Describe(Fields& fields) {
  fields.Value("start", start);
  fields.Value("end", end);
  fields.Value("duration", duration);
  fields.Value("isPlay", isPlay);
}

void ScaleAnimation::SetPlay(bool play) {
  if (std::exchange(isPlay, play) != play && !play) GetTransform().SetLocalScale(start);
}

void ScaleAnimation::OnFrame() {
  if (!isPlay) return;
  // Counts in durations: 0 to 1 goes out and 1 to 2 comes back, so a full cycle takes twice the
  // duration.
  t += Time::Delta() / duration;
  if (t < 1) {
    GetTransform().SetLocalScale(Lerp(start, end, t));
  } else if (t < 2) {
    GetTransform().SetLocalScale(Lerp(end, start, t - 1));
  } else {
    t = 0;
    GetTransform().SetLocalScale(kOne);
  }
}

void DropAnimation::Describe(Fields& fields) {
  fields.Value("width", width);
  fields.Value("speed", speed);
}

void DropAnimation::OnFirstFrame() { image = GetComponent<RawImage>(); }

void DropAnimation::OnFrame() {
  offset += speed * Time::Delta();
  offset = {KeepNearZero(offset.x), KeepNearZero(offset.y)};
  // Dividing by the aspect keeps the texture's proportions on an image that fills the screen:
  // width 2 at aspect 2 shows 2 by 1.
  if (image) image->SetUvRect({offset.x, offset.y, width, width / Screen::Aspect()});
}

void RotateAnimation::Describe(Fields& fields) { fields.Value("speed", speed); }

void RotateAnimation::OnFrame() { GetTransform().Rotate({0, 0, speed * Time::Delta()}); }

void FlagAnimation::Describe(Fields& fields) {
  fields.Handler("PlayAnimationByFlag", &FlagAnimation::PlayAnimationByFlag);
}

void FlagAnimation::PlayAnimationByFlag(bool flag) {
  if (Animator* animator = GetComponent<Animator>()) animator->SetBool("enable", flag);
}

void AnimateAlpha::Describe(Fields& fields) { fields.Value("alpha", alpha); }

void AnimateAlpha::OnFrame() {
  if (Renderer* renderer = GetComponent<Renderer>()) {
    // The material is shared, so other renderers that use it take on this alpha too.
    renderer->SharedMaterial()->SetColor("_TintColor", kWhite.WithAlpha(alpha));
  }
}

}  // namespace kv

/*
 * Holds small components that work independently of each other. Most act once per frame on handles
 * set in the scene data or found at start, and skip a handle that is empty. Several record a
 * starting position first and derive later placement from it.
 */
#include "battle/presentation/effects/effect_helpers.h"

#include "engine/anim/clip_player.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

namespace kv {

KV_COMPONENT(TransformAttacher);
KV_COMPONENT(VexCustomBillboard);
KV_COMPONENT(AnimationPlayer);
KV_COMPONENT(GacharEffect);
KV_COMPONENT(TouchEffect);
KV_COMPONENT(EffectPositionReset);
KV_COMPONENT(ParticleScaler);

void TransformAttacher::Describe(Fields& fields) {
  fields.Reference("attachTarget", attachTarget);
  fields.Value("delayedAttachmenetRatio", delayedAttachmenetRatio);
}

void TransformAttacher::OnFirstFrame() {
  if (!attachTarget) return;
  lastTargetPosition = attachTarget->Position();
  // Taken at the start, so that the first frame measures only the movement made since then.
  offSetPosition = GetTransform().Position() - lastTargetPosition;
}

void TransformAttacher::OnFrame() {
  if (!attachTarget) return;
  const Vec3 moved = attachTarget->Position() - lastTargetPosition;
  lastTargetPosition = attachTarget->Position();
  // Only the movement is scaled, not the distance. If the target moves 2 at a ratio of 0.5, this
  // moves 1, and the gap remains when the target stops.
  GetTransform().SetPosition(GetTransform().Position() + moved * delayedAttachmenetRatio);
}

void VexCustomBillboard::Describe(Fields& fields) {
  fields.Value("isTowardsCamera", isTowardsCamera);
  fields.Value("scaleValue", scaleValue);
}

void VexCustomBillboard::OnFirstFrame() {
  if (const Camera* camera = Camera::Main()) cameraTransform = &camera->GetTransform();
  beforePos = GetTransform().Position();
}

void VexCustomBillboard::OnFrame() {
  if (!cameraTransform) return;
  GetTransform().SetRotation(cameraTransform->Rotation());
  if (!isTowardsCamera) return;
  const Vec3 towardsCamera = Normalized(cameraTransform->Position() - beforePos);
  // Computed from the first position rather than the current one, so the shift does not build up
  // from frame to frame. It also overrides any other movement of this object.
  GetTransform().SetPosition(beforePos + towardsCamera * scaleValue);
}

void AnimationPlayer::ObjectClipPair::Describe(Fields& fields) {
  fields.Reference("model", model);
  fields.Value("anim", anim);
}

void AnimationPlayer::Describe(Fields& fields) {
  fields.Value("objectList", objectList);
  fields.Value("isPlay", isPlay);
}

void AnimationPlayer::OnFrame() {
  // The flag is cleared as it is read, so setting it once starts the clips once.
  if (!std::exchange(isPlay, false)) return;
  for (const auto& [model, anim] : objectList) {
    if (auto* player = model ? model->GetComponent<ClipPlayer>() : nullptr) player->Play(anim);
  }
}

void GacharEffect::Init(int type) {
  // Types 0 and 1 are used as they are; higher ones alternate between the last two entries, so 2
  // and 4 show entry 2, while 3 and 5 show entry 3. A negative type matches no entry and hides all
  // four.
  const int shown = type < 2 ? type : 2 + type % 2;
  for (int index = 0; index < std::ssize(effects); ++index) {
    if (!effects[index]) continue;
    // Switched off even if it is the one to show, so that it is freshly activated.
    effects[index]->SetActive(false);
    if (index == shown) effects[index]->SetActive(true);
  }
}

// Init has nothing to switch until this has run, because the handles are still empty.
void GacharEffect::OnFirstFrame() {
  effects = {Object().Find("MagicBookB_Effect"), Object().Find("MagicBookB_Open"),
             Object().Find("MagicBookA_Effect"), Object().Find("MagicBookA_Open")};
}

void TouchEffect::Describe(Fields& fields) {
  fields.Reference("effectCamera", effectCamera);
  fields.Reference("touch", touch);
  fields.Reference("touchParticle", touchParticle);
}

void TouchEffect::OnFrame() {
  constexpr float kSeconds = 1;
  constexpr float kDepth = 10;
  const Vec3 outOfView(100, 100, 100);
  if (!effectCamera || !touch || !touchParticle) return;

  // When idle, the timer goes from 0 to below 0 on each frame, so the marker is parked and the
  // particles stopped again each time.
  effectTimer -= Time::Delta();
  if (effectTimer < 0) {
    touch->SetPosition(outOfView);
    touchParticle->Stop();
    effectTimer = 0;
  }
  // Tested after the expiry, so a press on the frame that ends the last effect still shows. A
  // press also restarts the second: presses at 0 and 0.6 s keep the effect until about 1.6 s.
  if (!Input::PointerDown()) return;
  touchParticle->Play();
  effectTimer = kSeconds;
  touch->SetPosition(effectCamera->ScreenToWorldPoint({Input::PointerPosition(), kDepth}));
}

void EffectPositionReset::Describe(Fields& fields) { fields.Reference("objs", objs); }

void EffectPositionReset::OnCreated() {
  // An empty handle still adds an entry, which keeps both lists in step by index.
  for (const Transform* object : objs) positions.push_back(object ? object->Position() : kZero);
}

void EffectPositionReset::OnEnabled() {
  for (size_t index = 0; index < objs.size(); ++index) {
    // These are world positions, so the objects return to the same place even if their parent has
    // moved.
    if (objs[index]) objs[index]->SetPosition(positions[index]);
  }
}

void ParticleScaler::Describe(Fields& fields) {
  fields.Value("particleScale", particleScale);
  fields.Value("alsoScaleGameobject", alsoScaleGameobject);
}

// Multiplies the current widths, so calls accumulate: a factor of 2 given twice makes the trails
// four times as wide.
void ParticleScaler::ScaleTrailRenderers(float factor) {
  for (TrailRenderer* trail : Object().GetComponentsInChildren<TrailRenderer>()) {
    trail->startWidth *= factor;
    trail->endWidth *= factor;
  }
}

}  // namespace kv

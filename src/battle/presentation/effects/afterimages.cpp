/*
 * Holds two independent effects. ObjectTrailEffect redirects its camera into a texture, copies
 * that at intervals into a ring of three, and blends the ring into the picture that the screen
 * image shows. SnapShot bakes the current pose of the skinned models below it into plain mesh
 * objects, queues them by birth and destroys them from the front of the queue as they expire.
 */
#include "battle/presentation/effects/afterimages.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace kv {
namespace {

constexpr std::string_view kTextureNameSet[] = {"_MixTargetTex1", "_MixTargetTex2",
                                                "_MixTargetTex3"};

std::shared_ptr<RenderTexture> HalfScreenTexture() {
  return std::make_shared<RenderTexture>(Screen::Width() / 2, Screen::Height() / 2,
                                         RenderTextureOptions{.halfFloat = true});
}

}  // namespace

KV_COMPONENT(ObjectTrailEffect);
KV_COMPONENT(SnapShot);

void ObjectTrailEffect::Describe(Fields& fields) {
  fields.Value("blurAmount", blurAmount);
  fields.Value("extraBlur", extraBlur);
  fields.Resource("mixShader", mixShader);
  fields.Reference("screen", screen);
  fields.Value("maxTime", maxTime);
}

void ObjectTrailEffect::OnCreated() {
  // The generator runs once per slot, so each slot owns a texture of its own. The size is read
  // here only and does not follow a later change of the screen.
  std::ranges::generate(rt, HalfScreenTexture);
  finalTexture = HalfScreenTexture();
  cameraTextrue = HalfScreenTexture();
  mixMaterial = std::make_shared<Material>(mixShader);
  if (Camera* camera = GetComponent<Camera>()) camera->targetTexture = cameraTextrue;
  if (screen) screen->SetTexture(finalTexture);
}

void ObjectTrailEffect::OnEnabled() {
  // The screen image stays hidden until three new copies have replaced whatever the ring held
  // before.
  initializeCount = 0;
  initialize = false;
  if (screen) screen->SetEnabled(false);
}

void ObjectTrailEffect::OnFrame() {
  // With maxTime 3 and the timer at 0, the first copy falls on the fifth frame. The increment
  // below runs on that frame too, so later copies come every fourth frame, with three passed over
  // between them.
  if (timer > maxTime) {
    timer = 0;
    Graphics::Blit(cameraTextrue.get(), rt[rtIndex].get());
    rtIndex = (rtIndex + 1) % kHistoryLength;
    ++initializeCount;
  }
  // The first texture name gets the newest copy, the second the oldest and the third the one
  // between. After a write to rt[0], rtIndex is 1 and latest is 3, so the slots read rt[0], rt[1]
  // and rt[2].
  const int latest = rtIndex + kHistoryLength - 1;
  for (int slot = 0; slot < kHistoryLength; ++slot) {
    mixMaterial->SetTexture(kTextureNameSet[slot], rt[(latest + slot) % kHistoryLength]);
  }
  if (initializeCount >= kHistoryLength) {
    // There is no source picture, because the material already carries all three inputs.
    Graphics::Blit(nullptr, finalTexture.get(), mixMaterial.get());
    if (!std::exchange(initialize, true) && screen) screen->SetEnabled(true);
  }
  ++timer;
}

void SnapShot::Describe(Fields& fields) {
  fields.Value("liveTime", liveTime);
  fields.Value("birthInterval", birthInterval);
  fields.Value("canBirth", canBirth);
}

void SnapShot::OnFirstFrame() {
  // The models are gathered once, so a renderer added later leaves no statues.
  for (auto* renderer : Object().GetComponentsInChildren<SkinnedMeshRenderer>()) {
    skinnedRenders.emplace_back(renderer);
  }
  if (skinnedRenders.empty()) DestroyComponent();
}

void SnapShot::OnFrame() {
  if (canBirth && Time::Now() - lastBirth > birthInterval) MakeAfterimage();
  // Records are appended in order of birth, so the front one is the oldest and the only one that
  // needs testing.
  if (!snapShotList.empty() && Time::Now() > snapShotList.front().disTime) DropOldest();
}

// OnFrame is what expires the statues, so those still standing must be removed here.
void SnapShot::OnDisabled() {
  while (!snapShotList.empty()) DropOldest();
}

void SnapShot::MakeAfterimage() {
  lastBirth = Time::Now();
  SnapShotRecord& record = snapShotList.emplace_back();
  record.disTime = lastBirth + liveTime;
  for (SkinnedMeshRenderer* source : skinnedRenders) {
    if (!source) continue;
    GameObject* statue = GameObject::Create("SnapShot");
    statue->GetTransform().SetPosition(source->GetTransform().Position());
    statue->GetTransform().SetRotation(source->GetTransform().Rotation());
    // The statue is given no parent, so the source's world scale serves as its local scale.
    statue->GetTransform().SetLocalScale(source->GetTransform().WorldScale());
    auto* renderer = statue->AddComponent<MeshRenderer>();
    renderer->SetMesh(source->BakeMesh());
    renderer->SetSharedMaterial(source->SharedMaterial());
    record.objs.emplace_back(statue);
  }
}

void SnapShot::DropOldest() {
  for (GameObject* statue : snapShotList.front().objs) {
    if (statue) statue->Destroy();
  }
  snapShotList.pop_front();
}

}  // namespace kv

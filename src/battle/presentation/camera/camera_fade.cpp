/*
 * Paints a colour over the screen while its alpha moves steadily towards a target. StartAlphaFade
 * sets up the instance that Instance finds or creates, OnGui advances and draws it, and the end of
 * the fade destroys the object.
 */
#include "battle/presentation/camera/camera_fade.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"

namespace kv {

KV_COMPONENT(CameraFade);

CameraFade& CameraFade::Instance() {
  if (auto* existing = Scene::FindComponent<CameraFade>()) return *existing;
  return *GameObject::Create("CameraFade")->AddComponent<CameraFade>();
}

void CameraFade::StartAlphaFade(Color newScreenOverlayColor, bool isFadeIn, float fadeDuration,
                                float fadeDelay, std::function<void()> onFadeFinish) {
  CameraFade& fade = Instance();
  fade.currentColor = newScreenOverlayColor;
  fade.alphaPerSecond = 0;
  if (fadeDuration <= 0) return;

  fade.targetAlpha = 0;
  // A fade in runs from the colour's alpha down to 0. The swap reverses that for a fade out: alpha
  // 0.8 over 2 seconds starts at 0 and rises by 0.4 a second.
  if (!isFadeIn) std::swap(fade.currentColor.a, fade.targetAlpha);
  fade.alphaPerSecond = (fade.targetAlpha - fade.currentColor.a) / fadeDuration;
  fade.startTime = Time::Now() + fadeDelay;
  fade.finishAction = std::move(onFadeFinish);
}

void CameraFade::OnGui() {
  if (alphaPerSecond != 0 && Time::Now() > startTime) Advance();
  if (currentColor.a > 0) Gui::Fill({0, 0, Screen::Size().x, Screen::Size().y}, currentColor);
}

// The object is hidden before the action runs, so that a fade started there gets a new one.
void CameraFade::Advance() {
  const float step = alphaPerSecond * Time::Delta();
  // A step that would reach or pass the target is not added; the alpha is set to the target
  // instead.
  if (std::abs(step) < std::abs(targetAlpha - currentColor.a)) {
    currentColor.a += step;
    return;
  }
  currentColor.a = targetAlpha;
  SetActive(false);
  Object().Destroy();
  if (finishAction) finishAction();
}

}  // namespace kv

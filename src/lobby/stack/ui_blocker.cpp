/*
 * Swallows touches from the moment it is activated and delays the visible sign of waiting. One
 * routine handle serves both the delayed showing and the fade out, so starting either first stops
 * the other.
 */
#include "lobby/stack/ui_blocker.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace kv {
namespace {

constexpr float kIndicatorDelaySeconds = 3.5f;
constexpr float kFadeSeconds = 0.34f;
constexpr float kAlphaPerSecond = 1.5f;
constexpr float kWaitingAlpha = 0.5f;

}  // namespace

KV_COMPONENT(UIBlocker);

void UIBlocker::Describe(Fields& fields) {
  fields.Reference("loadIndicator", loadIndicator);
  fields.Reference("loadBackImage", loadBackImage);
}

void UIBlocker::BlockActive(bool isReverse) {
  // Must come first: a fade still running from the last block would end by switching off this new
  // one.
  waitBlockRelease.Stop();
  SetActive(true);
  ShowIndicator(isReverse);
  loadBackImage->SetColor(kWhite.WithAlpha(isReverse ? kWaitingAlpha : 0));
  if (!isReverse) waitBlockRelease = StartRoutine(ShowAfterDelay());
}

void UIBlocker::BlockInactive() {
  waitBlockRelease.Stop();
  if (isLoadIndicatorActivate) {
    waitBlockRelease = StartRoutine(FadeOut());
  } else {
    SetActive(false);
  }
}

void UIBlocker::ShowIndicator(bool show) {
  isLoadIndicatorActivate = show;
  loadIndicator->SetActive(show);
}

Routine UIBlocker::ShowAfterDelay() {
  co_await WaitSeconds(kIndicatorDelaySeconds);
  ShowIndicator(true);
  // Alpha climbs from 0 to about 0.51 (1.5 per second for 0.34 seconds), close to kWaitingAlpha.
  co_await Fade(0, kAlphaPerSecond);
}

Routine UIBlocker::FadeOut() {
  co_await Fade(1, -kAlphaPerSecond);
  SetActive(false);
}

Routine UIBlocker::Fade(float from, float alphaPerSecond) {
  for (float t = 0; t < kFadeSeconds;) {
    t += Time::Delta();
    loadBackImage->SetAlpha(from + alphaPerSecond * t);
    co_await NextFrame();
  }
}

}  // namespace kv

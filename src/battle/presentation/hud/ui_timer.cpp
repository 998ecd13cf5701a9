/*
 * Draws a time as six sprite digits. TimeUpdate splits the time into digits and OnFrame puts their
 * sprites on the images; the clock does not count by itself, so its owner must keep calling
 * TimeUpdate. CoScale takes its swell from the same digits.
 */
#include "battle/presentation/hud/ui_timer.h"

#include "battle/presentation/sound_container.h"
#include "engine/core/fields.h"
#include "engine/ui/image.h"

namespace kv {
namespace {

constexpr float kLongest = 5999;  // 99:59.
constexpr float kAlertSeconds = 10;
constexpr float kMinute = 60;
constexpr float kSwell = 0.5f;

}  // namespace

KV_COMPONENT(UITimer);

void UITimer::Describe(Fields& fields) {
  fields.Reference("img", img);
  fields.Reference("dot", dot);
  fields.Resource("sourceNormal", sourceNormal);
  fields.Resource("sourceAlert", sourceAlert);
  fields.Value("fTime", fTime);
}

// For example, 754.25 gives the digits 1, 2, 3, 4, 2, 5, which is 12:34.25. The clamp keeps each
// digit within 0 to 9, as the sprite lookup needs.
void UITimer::TimeUpdate(float setTime) {
  fTime = std::clamp(setTime, 0.0f, kLongest);
  const int seconds = ToInt(fTime);
  const int hundredths = ToInt(fTime * 100) % 100;
  time = {seconds / 600, seconds / 60 % 10, seconds % 60 / 10,
          seconds % 10,  hundredths / 10,   hundredths % 10};
}

void UITimer::OnFrame() {
  const bool isAlert = fTime <= kAlertSeconds;
  const Sprites& sprites = isAlert ? sourceAlert : sourceNormal;
  // Compares with the sprite still on show, so this must come before the loop that replaces it.
  // The sound thus plays when the seconds digit changes, not in each frame.
  if (isAlert && img[kSeconds]->GetSprite() != sprites[time[kSeconds]]) {
    SoundContainer::PlaySound("SE_TimeLimit");
  }
  for (int place = 0; place < kPlaceCount; ++place) img[place]->SetSprite(sprites[time[place]]);
  for (Image* separator : dot) separator->SetSprite(sprites.back());

  const bool hasMinutes = fTime >= kMinute;
  img[kTenMinutes]->SetActive(hasMinutes);
  img[kMinutes]->SetActive(hasMinutes);
  if (!dot.empty()) dot.front()->SetActive(hasMinutes);
}

Routine UITimer::CoScale() {
  isFinal = true;
  for (float fraction = 0; fraction < 1;) {
    fraction = static_cast<float>(time[kTenths] * 10 + time[kHundredths]) / 100;
    for (const RectTransform* part : Object().GetComponentsInChildren<RectTransform>()) {
      // The clock's own object keeps its scale; only the parts below it swell. At a fraction of
      // 0.5 their scale is 1.25.
      if (&part->Object() != &Object())
        part->GetTransform().SetLocalScale(Vec3(1 + kSwell * fraction));
    }
    co_await NextFrame();
  }
  isFinal = false;
}

}  // namespace kv

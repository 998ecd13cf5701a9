/*
 * Counts down on a card made from a prefab and tells the caller whether the count reached zero.
 * Enabling locks the input; disabling unlocks it and reports the result, so the close button needs
 * no reporting of its own.
 */
#include "lobby/popups/advertisement_card.h"

#include <utility>

#include "battle/presentation/input_manager.h"
#include "battle/presentation/sound_container.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"

namespace kv {

KV_COMPONENT(AdvertisementCard);

void AdvertisementCard::Describe(Fields& fields) {
  fields.Reference("countdown", countdown);
  fields.Reference("ring", ring);
  fields.Reference("playing", playing);
  fields.Reference("earned", earned);
  fields.Handler("OnClickClose", &AdvertisementCard::OnClickClose);
}

void AdvertisementCard::Show(Closed closed) {
  const GameObject* object = Instantiate("Prefabs/UI/Advertisement");
  if (AdvertisementCard* card = object ? object->GetComponent<AdvertisementCard>() : nullptr) {
    card->closed = std::move(closed);
  } else {
    closed(false);
  }
}

void AdvertisementCard::OnEnabled() {
  InputManager::Lock();
  ShowCountdown();
}

void AdvertisementCard::OnFrame() {
  // Unscaled time keeps the count running while the game's time is stopped. The floor gives
  // exactly 0, which the comparisons with 0 rely on.
  secondsLeft = std::max(secondsLeft - Time::UnscaledDelta(), 0.0f);
  ShowCountdown();
}

void AdvertisementCard::ShowCountdown() {
  // Rounding up keeps 0.2 seconds showing as 1, so 0 appears only at the end.
  countdown->SetText(ToText(ToInt(std::ceil(secondsLeft))));
  ring->SetFillAmount(secondsLeft / kSeconds);
  playing->SetActive(secondsLeft > 0);
  earned->SetActive(secondsLeft == 0);
}

void AdvertisementCard::OnClickClose() {
  PlayButtonSound();
  SetActive(false);
  Object().Destroy();
}

void AdvertisementCard::OnDisabled() {
  InputManager::Unlock();
  // The member is emptied before the call, so another disabling can't report twice.
  if (closed) std::exchange(closed, nullptr)(secondsLeft == 0);
}

}  // namespace kv

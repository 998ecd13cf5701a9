// The local stand-in for a rewarded video: a full-screen card with a countdown. It takes every
// touch and the back key until it is closed.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace kv {

class Image;
class Text;

class AdvertisementCard final : public Component {
 public:
  using Closed = std::function<void(bool watchedToTheEnd)>;

  static constexpr float kSeconds = 5;

  // `closed` runs exactly once, also when the card cannot be made or goes with its scene.
  static void Show(Closed closed);

  void OnClickClose();

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

  void ShowCountdown();

  Text* countdown = nullptr;
  Image* ring = nullptr;
  GameObject* playing = nullptr;
  GameObject* earned = nullptr;
  float secondsLeft = kSeconds;
  Closed closed;
};

}  // namespace kv

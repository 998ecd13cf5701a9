// One player's bar: icon, nickname, hero and the hero's stars.
#pragma once

#include "engine/core/component.h"

namespace kv {

namespace Info {
class User;
}

class RawImage;
class Text;

// Shows as many of the children of `stars` as `grade` says, and hides the rest.
void ShowStars(const GameObject& stars, int grade);

class UIUserBar final : public Component {
 public:
  // An empty slot, or a player with no hero, hides the bar.
  void Setuser(const Info::User* user);

  void Describe(Fields& fields) override;

 private:
  RawImage* userIcon = nullptr;
  RawImage* heroIcon = nullptr;
  Text* userName = nullptr;
  Text* heroName = nullptr;
  GameObject* stars = nullptr;
};

}  // namespace kv

// The result screen: victory or defeat, then the hero with what the match has earned.
#pragma once

#include "engine/core/component.h"

namespace kv {

class Animator;
class Image;
class Text;

class UIResult final : public Component {
 public:
  void Victory() { Open(true); }
  void Defeat() { Open(false); }
  // Run it once the server has answered the result.
  Routine ShowReward();
  // Returns to the lobby, once the prompt is up.
  void OnClick();

  // Puts the animator back to rest when its present state has played out.
  static Routine EndAnimation(Handle<Animator> selectAnimator);

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  void Open(bool won);
  void ShowFade(float share);
  GameObject* MakeHeroModel() const;
  static Routine Raise(Image* banner);
  Routine CountTrophies();

  Image* block = nullptr;  // Dims the battle.
  Image* victory = nullptr;
  Image* defeat = nullptr;
  GameObject* rewardPanel = nullptr;
  GameObject* hero = nullptr;  // The model stands here.
  Text* trophy = nullptr;
  Text* addTrophy = nullptr;
  Text* coin = nullptr;
  Text* battleCoin = nullptr;
  GameObject* touch = nullptr;  // The prompt to go on.

  bool isStart = false;  // The fade is running.
  float timer = 0;
};

}  // namespace kv

// One hero's card in the hero list.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace kv {

namespace Info {
class Unit;
}

class Material;
class RawImage;
class RectTransform;
class ScaleAnimation;
class Text;

class HeroItem final : public Component {
 public:
  std::function<void(HeroItem&)> clickCallBack;
  std::function<void(HeroItem&)> callbackHeroAD;

  const std::shared_ptr<Info::Unit>& Hero() const { return hero; }
  void Initialize(std::shared_ptr<Info::Unit> shown);

  void OnClick();
  // Only for a hero whose trial is not running.
  void OnClickAD();

  // Lets the colour run back into a grey portrait.
  void StartSummonAnimation();

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override { UpdateTrialTimer(); }

  void SetMaterial(const std::shared_ptr<Material>& material);
  void UpdateTrialTimer();
  Routine Summon();

  RawImage* portrait = nullptr;
  GameObject* quality = nullptr;  // This and `frame` have a child for each quality.
  GameObject* frame = nullptr;
  GameObject* trophyImage = nullptr;
  Text* trophy = nullptr;
  Text* heroName = nullptr;
  GameObject* starIconArray = nullptr;
  GameObject* stonePanel = nullptr;
  ScaleAnimation* stoneAni = nullptr;
  RawImage* stoneIcon = nullptr;
  RectTransform* stoneBar = nullptr;
  Text* stone = nullptr;
  std::shared_ptr<Material> grayScaleMateril;
  std::shared_ptr<Material> grayScaleCutMateril;
  GameObject* adButton = nullptr;
  Text* adTimer = nullptr;
  GameObject* redPoint = nullptr;
  std::shared_ptr<Info::Unit> hero;
};

}  // namespace kv

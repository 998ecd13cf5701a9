// One hero on a stage, with its skills and stats. From here it is selected, upgraded or practised.
#pragma once

#include <array>
#include <memory>

#include "lobby/heroes/hero_display.h"
#include "lobby/stack/ui_base.h"
#include "lobby/widgets/hero_model.h"

namespace kv {

class Camera;

// Parameter: the hero, a std::shared_ptr<Info::Unit>.
class HeroInfo final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::HeroInfo;

  HeroInfo() : UIBase(Kind::FullScreen) {}

  void Open(const UIParameters& uiParameter) override;
  void Active(const UIParameters& uiParameter) override;

  // Starts a practice battle, which needs neither the server nor ownership of the hero.
  void OnClickPlay();
  void OnClickUpgrade();
  void OnClickSelect();
  void OnClickHero();
  // `index` is 0 to 2.
  void OnClickSkill(int index);

  // The server has raised the hero's grade.
  void OnUpgrade();
  Routine CoLevelupEffect();

  void Describe(Fields& fields) override;

 private:
  static constexpr int kSkillCount = 3;

  static void GoToGameScene();

  void UpdateInfo();
  void UpdateSkills();
  void UpdateStones();

  GameObject* quality = nullptr;
  Text* heroName = nullptr;
  Text* desc = nullptr;
  GameObject* starIconArray = nullptr;
  GameObject* trophyPanel = nullptr;
  Text* trophy = nullptr;
  std::array<RawImage*, kSkillCount> skillIcon{};
  std::array<Text*, kSkillCount> skillName{};
  std::array<Text*, kSkillCount> skillDesc{};
  PerStat<RectTransform*> statusBar{};
  PerStat<Text*> status{};  // The bars' captions, which the layout words.
  GameObject* stonePanel = nullptr;
  RawImage* stoneIcon = nullptr;
  RectTransform* stoneBar = nullptr;
  Text* stone = nullptr;
  GameObject* upgradeButton = nullptr;
  GameObject* highLight = nullptr;
  GameObject* selectButton = nullptr;
  GameObject* treeDObject = nullptr;  // The model's parent.
  Camera* threeDCamera = nullptr;
  Animator* levelupEffect = nullptr;
  HeroModel unitObject;
  std::shared_ptr<Info::Unit> hero;
};

}  // namespace kv

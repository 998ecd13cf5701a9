// The attack button and the three skill buttons.
#pragma once

#include "engine/core/component.h"

namespace kv {

class RawImage;
class RectTransform;
class SkillBase;
class Text;
class UnitEntity;
class VexDirectionSkillTouch;

// Attacks, or casts at the world's target at once. It works while the hero is stunned or silenced:
// whether a skill starts is the skill's own decision.
class UISkillButton final : public Component {
 public:
  static constexpr int kAttack = 0;

  // Where a button is being dragged, for the direction arrow. No button is dragged at present.
  static inline Vec2 vector{0};

  void OnClick();

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  void Bind(const UnitEntity& hero);
  void Refresh(const SkillBase& skill);

  int skillID = kAttack;
  RawImage* skillIcon = nullptr;
  GameObject* block = nullptr;  // Shown while the skill cannot be used.
  Text* coolTime = nullptr;
  RectTransform* box = nullptr;

  Handle<VexDirectionSkillTouch> skillUI;
  float radius = 0;
  float shownCoolTime = -1;
  int boundCode = 0;      // Of the hero whose skill it shows. The skill test changes heroes.
  bool isActive = false;  // The skill is ready.
};

// Beside the attack button's UISkillButton: the ripple, and a padlock while the hero is silenced.
class UIButtonAttack final : public Component {
 public:
  void OnPress();
  void SetLock(bool locked);

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  GameObject* lockSprite = nullptr;
  bool isLock = false;
};

// The face of a skill button that has levels, at level 0. It casts nothing.
class UIButtonSkill final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  int slot = 0;
};

}  // namespace kv

// The numbers that pop out of a unit when it is hurt or healed, and the ring they are taken from.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class GridLayoutGroup;
class Image;
class RectTransform;
class Sprite;
class UnitEntity;

using DigitSprites = std::array<std::shared_ptr<Sprite>, 10>;

class UIDamage final : public Component {
 public:
  static constexpr int kDigitCount = 7;
  static constexpr int kLargest = 9'999'999;
  static constexpr int kNoDigits = -1;

  // Sizes, as multiples of `originScale`: at the beginning, after the pop, and where the growth
  // heads.
  struct Scales {
    float start;
    float middle;
    float end;
  };

  float originScale = 1;

  void SetDigits(const DigitSprites& sprites, bool isCritical);
  void SetCritical(bool isCritical);
  void Set3Hit(bool isHit);

  // Runs for half a second over the victim's health field. Below 1 there is nothing to see.
  void Show(int value, const UnitEntity& victim);
  // Ends the run, if there is one.
  void Finish();

  int Damage() const { return damage; }

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnPlace() override;

  void SetSprite();
  void SetAlpha(float alpha);
  // The victim's; null when there is nothing to follow, or the player may not see it.
  const RectTransform* Field() const;
  void SetScale(float scale);
  Routine CoDamage();

  std::array<Image*, kDigitCount> numbers{};  // Most significant first.
  GridLayoutGroup* grid = nullptr;
  Image* critBackBoard = nullptr;

  const DigitSprites* spriteCollection = nullptr;  // The pool's, which is this entry's parent.
  Handle<const UnitEntity> target;
  float lift = 0;  // Over the usual height, as it rises at the end.
  Scales scales{1, 1, 1};
  int damage = kNoDigits;
};

class UIDamagePool final : public Component {
 public:
  static constexpr size_t kSize = 30;

  std::vector<UIDamage*> damageList;
  DigitSprites ad;  // Physical damage.
  DigitSprites ap;  // Magical damage.
  DigitSprites heal;
  DigitSprites crit;

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
};

}  // namespace kv

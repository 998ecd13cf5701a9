/*
 * Plays a number over a unit as a short run. Show stores the value and the victim and activates
 * the object, OnEnabled then sets the digits and starts CoDamage, and Finish restores the entry
 * for its next use. Sprites and scales are read during the run, so they must be set before Show.
 * The pool creates its entries inactive and hands itself to the HUD, which deals them out.
 */
#include "battle/presentation/hud/ui_damage.h"

#include "app/game_manager.h"
#include "battle/presentation/hud/info_ui.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/world/unit_entity.h"
#include "engine/core/fields.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace kv {
namespace {

constexpr UIDamage::Scales kPlainScales{3.5f, 0.8f, 1};
constexpr UIDamage::Scales kCriticalScales{2, 1, 1.25f};
constexpr UIDamage::Scales kGentleScales{1.5f, 0.8f, 1};

const Vec2 kPlainCell(69, 60);
const Vec2 kPlainSpacing(-11, 0);
const Vec2 kCriticalCell(66, 100);
const Vec2 kCriticalSpacing(-18, 0);

constexpr float kSeconds = 0.5f;
constexpr float kHeightOverField = 150;
constexpr float kRisePerFrame = 5;

// Moments of the run, from 0 to 1.
constexpr float kPopEnd = 0.3f;
constexpr float kFadeStart = 0.5f;
constexpr float kGrowthEnd = 0.7f;

}  // namespace

KV_COMPONENT(UIDamage);
KV_COMPONENT(UIDamagePool);

void UIDamage::Describe(Fields& fields) {
  fields.Reference("numbers", numbers);
  fields.Reference("grid", grid);
  fields.Reference("critBackBoard", critBackBoard);
}

void UIDamage::SetDigits(const DigitSprites& sprites, bool isCritical) {
  spriteCollection = &sprites;
  grid->SetCellSize(isCritical ? kCriticalCell : kPlainCell);
  grid->SetSpacing(isCritical ? kCriticalSpacing : kPlainSpacing);
  critBackBoard->SetEnabled(isCritical);
  SetCritical(isCritical);
}

void UIDamage::SetCritical(bool isCritical) {
  scales = isCritical ? kCriticalScales : kPlainScales;
}

void UIDamage::Set3Hit(bool isHit) { scales = isHit ? kCriticalScales : kGentleScales; }

void UIDamage::Show(int value, const UnitEntity& victim) {
  damage = std::min(value, kLargest);
  target = &victim;
  lift = 0;
  // Without a visible field the object stays inactive and no run begins.
  if (Field()) SetActive(true);
}

void UIDamage::OnEnabled() {
  grid->SetActive(damage > 0);
  if (damage > 0) {
    SetSprite();
  } else {
    critBackBoard->SetEnabled(false);
  }
  StartRoutine(CoDamage());
}

void UIDamage::SetSprite() {
  if (!spriteCollection) return;
  int rest = damage;
  // Filled from the last digit: 305 gives 5, 0 and 3, after which rest is 0 and the four leading
  // images are hidden. Testing rest, not the digit, keeps the inner zero.
  for (auto image = numbers.rbegin(); image != numbers.rend(); ++image, rest /= 10) {
    (*image)->SetActive(rest > 0);
    if (rest > 0) (*image)->SetSprite((*spriteCollection)[rest % 10]);
  }
}

void UIDamage::SetAlpha(float alpha) {
  for (Image* image : numbers) image->SetAlpha(alpha);
  critBackBoard->SetAlpha(alpha);
}

const RectTransform* UIDamage::Field() const {
  return target && target->isUIVisible ? target->infoUI->GetUIObject() : nullptr;
}

void UIDamage::OnPlace() {
  if (const RectTransform* field = Field())
    GetTransform().SetOffset(Vec3(field->AnchoredPosition() + Vec2(0, kHeightOverField + lift), 0));
}

void UIDamage::SetScale(float scale) {
  GetTransform().SetLocalScale(Vec3(Vec2(scale * originScale), 0));
}

Routine UIDamage::CoDamage() {
  // The time moves on before each step, so the run ends in the step that reaches 1.
  for (float t = Time::Delta() / kSeconds; t < 1 && Field(); t += Time::Delta() / kSeconds) {
    if (t < kPopEnd) {
      SetScale(Lerp(scales.start, scales.middle, t / kPopEnd));
    } else if (t <= kFadeStart) {
      // Growth is measured to 0.7 but stops at 0.5, so the end scale is not reached: a plain
      // number gets to 0.8 + 0.2 * 0.5 / 0.7, about 0.94.
      SetScale(Lerp(scales.middle, scales.end, t / kGrowthEnd));
    } else {
      lift += kRisePerFrame;
      // Falls from 1 at half time towards 0; at t 0.75 it is 0.5.
      SetAlpha((1 - t) / (1 - kFadeStart));
    }
    co_await NextFrame();
  }
  Finish();
}

void UIDamage::Finish() {
  // A run cut short leaves its scale and alpha part-way, and the next one sets alpha only in its
  // second half.
  GetTransform().SetLocalScale(kOne);
  SetAlpha(1);
  critBackBoard->SetEnabled(false);
  target = nullptr;
  SetActive(false);
}

void UIDamagePool::Describe(Fields& fields) {
  fields.Resource("ad", ad);
  fields.Resource("ap", ap);
  fields.Resource("heal", heal);
  fields.Resource("crit", crit);
}

void UIDamagePool::OnEnabled() {
  const std::shared_ptr<Template> source = GameManager::Load("Prefabs/UI/Damage");
  // Counting the list means that enabling again adds only what is lacking.
  while (source && damageList.size() < kSize) {
    GameObject* entry = Instantiate(*source, &Object());
    // A failure would otherwise repeat without end, as the list does not grow.
    if (!entry) break;
    entry->SetActive(false);
    damageList.push_back(entry->GetComponent<UIDamage>());
  }
  UIEventGamePlay::Singleton().SetDamagePool(this);
}

}  // namespace kv

/*
 * Slides a panel of cards in and out by moving its holder's x while y stays at the parked height.
 * Open records the parked position before a slide can change it, and CloseAnimation returns there
 * before the base class closes the screen. Both slides set the block while they run. Cards report
 * taps by their slot number.
 */
#include "lobby/popups/co_unit_list.h"

#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"

namespace kv {
namespace {

constexpr float kSlideInSeconds = 1;
constexpr float kSlideOutSeconds = 0.5f;

}  // namespace

KV_COMPONENT(COUnitList);
KV_COMPONENT(COUnitCard);

void COUnitList::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("uiHolder", uiHolder);
  fields.Reference("unitListContent", unitListContent);
  fields.Handler("OnClickSort", &COUnitList::OnClickSort);
  fields.Handler("OnClickInventory", &COUnitList::OnClickInventory);
  fields.Handler("OnClickTeam", &COUnitList::OnClickTeam);
  fields.Handler("OnClickSell", &COUnitList::OnClickSell);
}

void COUnitList::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  parent = UIParameter<UIBase*>(uiParameter, 0);
  if (!parent) Log::Error("Set Parent Object In COUnitList Open Parameter 0");
  // Recorded only while still zero, so that reopening doesn't take a slid-in position for the
  // parked one.
  if (originalPosition == Vec2(0)) originalPosition = uiHolder->AnchoredPosition();
  SetBlock(false);
}

void COUnitList::Active(const UIParameters&) {
  // Goes straight to the slid-in place, without an animation.
  uiHolder->SetAnchoredPosition({0, originalPosition.y});
}

Routine COUnitList::OpenAnimation() {
  SetBlock(true);
  co_await SlideTo(0, kSlideInSeconds);
  SetBlock(false);
}

void COUnitList::OnClickClose() {
  // A close tap during a slide is dropped, so the closing routine can't be started twice.
  if (!IsBlock()) StartRoutine(CloseAnimation());
}

Routine COUnitList::CloseAnimation() {
  SetBlock(true);
  co_await SlideTo(originalPosition.x, kSlideOutSeconds);
  SetBlock(false);
  // Calls the base class directly, since this class's own OnClickClose would start another slide.
  UIBase::OnClickClose();
}

Routine COUnitList::SlideTo(float x, float seconds) {
  for (float t = 0; t < seconds; t += Time::Delta()) {
    const float from = uiHolder->AnchoredPosition().x;
    // The start is read anew each frame, so the step is a share of what is left. From 1000 to 0 in
    // one second, t = 0.1 gives 900 and t = 0.2 then gives 720.
    uiHolder->SetAnchoredPosition({Lerp(from, x, t / seconds), originalPosition.y});
    co_await NextFrame();
  }
  // The loop ends before the share reaches 1, so the exact target is set here.
  uiHolder->SetAnchoredPosition({x, originalPosition.y});
}

void COUnitList::OnToggleFilter(int index, bool isOn) {
  if (!IsBlock()) Log::Info("{}, {}", index, ToText(isOn));
}

void COUnitCard::Describe(Fields& fields) {
  fields.Reference("unitIcon", unitIcon);
  fields.Reference("unitName", unitName);
  fields.Reference("starIcon", starIcon);
  fields.Reference("level", level);
  fields.Resource("starSpriteArray", starSpriteArray);
  fields.Value("slot", slot);
  fields.Handler("OnClick", &COUnitCard::OnClick);
}

void COUnitCard::OnClick() {
  if (clickCallBack) clickCallBack(slot);
}

}  // namespace kv

/*
 * Fills one card of the hero list from a hero's model and keeps the trial countdown on it current.
 * The list may call Initialize again on a card that is already filled, so the material, the
 * buttons and the texts are set anew on each call. Taps go out through the two callbacks, which
 * the list assigns after Initialize. The summon effect is a separate routine that replaces only
 * the portrait's material.
 */
#include "lobby/heroes/hero_item.h"

#include "battle/presentation/widgets/tweens.h"
#include "battle/presentation/widgets/ui_user_bar.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/ui/ui.h"
#include "foundation/model/unit.h"
#include "foundation/text/localization.h"
#include "lobby/heroes/hero_display.h"

namespace kv {
namespace {

constexpr float kStoneBarWidth = 170;
constexpr std::string_view kCutAmount = "_CutAmount";
constexpr float kCutPerSecond = 0.4f;

}  // namespace

KV_COMPONENT(HeroItem);

void HeroItem::Describe(Fields& fields) {
  fields.Reference("portrait", portrait);
  fields.Reference("quality", quality);
  fields.Reference("frame", frame);
  fields.Reference("trophyImage", trophyImage);
  fields.Reference("trophy", trophy);
  fields.Reference("heroName", heroName);
  fields.Reference("starIconArray", starIconArray);
  fields.Reference("stonePanel", stonePanel);
  fields.Reference("stoneAni", stoneAni);
  fields.Reference("stoneIcon", stoneIcon);
  fields.Reference("stoneBar", stoneBar);
  fields.Reference("stone", stone);
  fields.Resource("grayScaleMateril", grayScaleMateril);
  fields.Resource("grayScaleCutMateril", grayScaleCutMateril);
  fields.Reference("adButton", adButton);
  fields.Reference("adTimer", adTimer);
  fields.Reference("redPoint", redPoint);
  fields.Handler("OnClick", &HeroItem::OnClick);
  fields.Handler("OnClickAD", &HeroItem::OnClickAD);
}

void HeroItem::Initialize(std::shared_ptr<Info::Unit> shown) {
  hero = std::move(shown);
  Object().SetName(hero->Name());
  heroName->SetText(hero->Name());
  portrait->SetTexture(hero->Portrait());
  trophy->SetText(ToText(hero->trophy));
  ShowQuality(*quality, *hero);
  ShowQuality(*frame, *hero);
  ShowStars(*starIconArray, hero->grade);
  // A usable hero passes null, so a card that was grey for its last hero drops the grey material.
  SetMaterial(hero->IsUseable() ? nullptr : grayScaleMateril);

  // The two share one place on the card.
  adButton->SetActive(hero->IsFree());
  // A running trial shows the button and hides the stones. At the top grade without a trial both
  // are hidden.
  stonePanel->SetActive(!hero->IsFree() && hero->grade < kTopGrade);
  UpdateTrialTimer();
  if (!stonePanel->IsActiveSelf()) return;
  ShowStones(*stoneIcon, *stoneBar, kStoneBarWidth, *stone, *hero);
  stoneAni->SetPlay(hero->IsUpgrade());
}

void HeroItem::SetMaterial(const std::shared_ptr<Material>& material) {
  portrait->SetMaterial(material);
  // Quality, frame and stars are holders, so the material goes to their direct children, each of
  // which must carry a Graphic.
  for (const GameObject* holder : {quality, frame, starIconArray}) {
    for (const GameObject* child : holder->Children()) {
      child->GetComponent<Graphic>()->SetMaterial(material);
    }
  }
}

void HeroItem::UpdateTrialTimer() {
  // OnFrame calls this as well, possibly before Initialize has supplied a hero.
  if (!hero || !hero->IsFree()) return;
  const TimeSpan left = hero->FreeTime();
  // Five minutes and seven seconds read "5:07". Once the time is used up, a caption takes the
  // place of the countdown.
  adTimer->SetText(left > TimeSpan() ? Format("{0:0}:{1:00}", left.Minutes(), left.Seconds())
                                     : Localization::GetString("HeroTicket"));
}

void HeroItem::OnClick() {
  if (clickCallBack) clickCallBack(*this);
}

void HeroItem::OnClickAD() {
  if (callbackHeroAD && hero && !hero->IsUseable()) callbackHeroAD(*this);
}

void HeroItem::StartSummonAnimation() { StartRoutine(Summon()); }

Routine HeroItem::Summon() {
  // A copy of its own, so that animating the cut leaves the shared material, and other cards that
  // use it, unchanged.
  const auto material = std::make_shared<Material>(*grayScaleCutMateril);
  portrait->SetMaterial(material);
  // At 0.4 per second the cut takes about 2.5 seconds.
  for (float cut = 0; cut < 1; cut += kCutPerSecond * Time::Delta()) {
    material->SetFloat(kCutAmount, cut);
    co_await NextFrame();
  }
  // The loop ends without writing the value that reached 1, so the final state is set here.
  material->SetFloat(kCutAmount, 1);
}

}  // namespace kv

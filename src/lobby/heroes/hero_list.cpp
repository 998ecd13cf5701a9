/*
 * Shows the player's heroes as sorted cards, opens a hero's details on a tap, and trades an
 * advertisement for a trial. UpdateList refills the cards that already hang under the content
 * object and creates new ones only where they run out. A trial passes from the advertisement to
 * the server and then into the hero's model, and the screen stays blocked along the way.
 */
#include "lobby/heroes/hero_list.h"

#include "app/rewarded_ad_manager.h"
#include "app/web_server.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/template.h"
#include "engine/ui/text.h"
#include "foundation/model/my.h"
#include "foundation/tables/table_rows.h"
#include "foundation/text/json_text_parser.h"
#include "lobby/heroes/hero_item.h"
#include "lobby/stack/ui_manager.h"

namespace kv {

KV_COMPONENT(HeroList);

void HeroList::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Resource("row", row);
  fields.Reference("content", content);
  fields.Reference("title", title);
  fields.Value("sortType", sortType);
  fields.Handler("OnClickOrder", &HeroList::OnClickOrder);
}

void HeroList::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  Active(uiParameter);
}

void HeroList::Active(const UIParameters&) {
  ShowTopBar();
  UpdateList();
}

void HeroList::UpdateList() {
  const Info::Inven& inven = Info::My::Singleton().inven;
  title->SetText(Format("{0}/{1}", inven.UnitCount(), Data::kHeroCount));

  // Sorting works on this local list, so the inventory keeps its own order.
  Info::Inven::Units heroes = inven.GetUnitList();
  Info::Unit::Sort(heroes, sortType);
  for (int i = 0; i < std::ssize(heroes); ++i) {
    const GameObject* card =
        i < content->ChildCount() ? content->Child(i) : Instantiate(*row, content);
    if (!card) return;
    HeroItem& item = *card->GetComponent<HeroItem>();
    item.Initialize(heroes[i]);
    item.clickCallBack = [this](HeroItem& tapped) { OnClickHero(tapped); };
    item.callbackHeroAD = [this](HeroItem& tapped) { OnClickHeroAD(tapped); };
  }
}

void HeroList::OnClickHero(HeroItem& item) {
  if (AcceptTap()) UIManager::Open(ScreenType::HeroInfo, {item.Hero()});
}

void HeroList::OnClickHeroAD(HeroItem& item) {
  if (!AcceptTap()) return;
  // The block outlasts the advertisement when the reward was earned. StartTrial's reply lifts it
  // then, and the other branch lifts it at once.
  SetBlock(true);
  RewardedAdManager::Singleton().ShowHero(WhileAlive(this, [this, &item](bool isEarned) {
    if (isEarned) {
      StartTrial(item);
    } else {
      SetBlock(false);
    }
  }));
}

// A card lasts as long as the list does.
void HeroList::StartTrial(HeroItem& item) {
  // The hero is held apart from the card, so the reply updates the hero the request was made for,
  // whatever the card shows by then.
  const std::shared_ptr<Info::Unit> hero = item.Hero();
  const auto onReply = [this, &item, hero](int code, const Json& reply) {
    // Comes before the check of the code, so a refused request frees the screen too.
    SetBlock(false);
    if (code != WebServer::Result::Ok) return;
    hero->id = JsonTextParser::ToString(reply, "hero");
    hero->adTime = JsonTextParser::ToTime(JsonTextParser::Member(reply, "time"));
    // Redraws the card with the hero it already has, now that its trial time has changed.
    item.Initialize(item.Hero());
  };
  WebServer::Singleton().ADHero(hero->id, hero->code, {this, onReply});
}

void HeroList::OnClickOrder(bool /*descending*/) {
  if (AcceptTap()) UpdateList();
}

}  // namespace kv

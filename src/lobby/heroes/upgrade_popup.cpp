/*
 * Compares a hero at its present grade with the next one, shows the price in stones and coins, and
 * sends the upgrade request. A tap first checks both prices, then blocks input, closes the popup
 * and asks the server. The reply lifts the block and, on success, hands over to the details screen
 * through OnUpgrade. The popup itself doesn't change the hero.
 */
#include "lobby/heroes/upgrade_popup.h"

#include "app/web_server.h"
#include "battle/presentation/widgets/ui_user_bar.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "foundation/model/my.h"
#include "lobby/heroes/hero_info.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/stack/ui_manager.h"

namespace kv {
namespace {

constexpr Color kTooDear = Color::FromBytes(255, 77, 94);

// Holding exactly the cost is enough: at a cost of 50, holding 50 shows white and 49 shows red.
void ShowCost(Text& label, int cost, int held) {
  label.SetText(ToText(cost, "N0"));
  label.SetColor(held < cost ? kTooDear : kWhite);
}

}  // namespace

KV_COMPONENT(UpgradePopup);

void UpgradePopup::Side::Describe(Fields& fields) {
  fields.Reference("heroName", heroName);
  fields.Reference("quality", quality);
  fields.Reference("starIcons", starIcons);
  fields.Reference("statusBar", statusBar);
  fields.Reference("status", status);
}

void UpgradePopup::Side::Show(const Info::Unit& unit) const {
  heroName->SetText(unit.Name());
  ShowQuality(*quality, unit);
  ShowStars(*starIcons, unit.grade);
  ShowStatBars(statusBar, unit);
  const PerStat<float> stats = ShownStats(unit);
  // The captions are matched to the values by position, so the layout must list them in the order
  // of ShownStats.
  for (size_t i = 0; i < stats.size(); ++i) status[i]->SetText(ToText(stats[i]));
}

void UpgradePopup::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Value("left", left);
  fields.Value("right", right);
  fields.Reference("stoneIcon", stoneIcon);
  fields.Reference("stone", stone);
  fields.Reference("coin", coin);
  fields.Handler("OnClickUpgrade", &UpgradePopup::OnClickUpgrade);
  fields.Handler("OnClickCancle", &UpgradePopup::OnClickCancle);
}

void UpgradePopup::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  // Set after the base class has opened the screen.
  canvas->SetSortingOrder(kPopupSortingOrder);
  hero = UIParameter<std::shared_ptr<Info::Unit>>(uiParameter, 0);
  UpdateInfo();
}

void UpgradePopup::UpdateInfo() {
  if (!hero) return;
  // Both sides show units made just for display. A hero of grade 2 appears as 2 on the left and 3
  // on the right, and its own model stays untouched. The stones held are read from `hero` itself
  // below.
  left.Show(*Info::Unit::Make(hero->code, hero->grade));
  right.Show(*Info::Unit::Make(hero->code, hero->grade + 1));
  stoneIcon->SetTexture(hero->StoneIcon());
  ShowCost(*stone, hero->UpgradeStone(), hero->stone);
  ShowCost(*coin, hero->UpgradeCoin(), Info::My::Singleton().coin);
}

void UpgradePopup::OnClickUpgrade() {
  if (!hero || !AcceptTap()) return;
  // Both checks come before the block, so a tap that can't be paid for leaves nothing to undo.
  if (hero->stone < hero->UpgradeStone()) return COMessageBox::Tell("msgStone");
  if (!Info::My::Singleton().CheckCoin(hero->UpgradeCoin())) return;

  SetWaiting(true);
  // The popup closes before the request goes out, so its reply handler runs when it is no longer
  // on show.
  UIManager::Close();
  WebServer::Singleton().HeroUpgrade(hero->id,
                                     {this, [this](int code, const Json&) { OnReply(code); }});
}

// The details wait too, or the back key would leave them before the reply.
void UpgradePopup::SetWaiting(bool isWaiting) {
  SetBlock(isWaiting);
  // The details screen may not exist, in which case only the popup is blocked.
  if (HeroInfo* details = UIManager::FindUI<HeroInfo>()) details->SetBlock(isWaiting);
}

void UpgradePopup::OnReply(int code) {
  // Lifted for any code, so a failed upgrade doesn't leave the screens blocked.
  SetWaiting(false);
  // Looked up afresh, since the screen may have gone while the request was under way.
  HeroInfo* details = UIManager::FindUI<HeroInfo>();
  if (details && code == WebServer::Result::Ok) details->OnUpgrade();
}

}  // namespace kv

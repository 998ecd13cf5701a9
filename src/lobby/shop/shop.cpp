/*
 * Fills the shop's tiles and takes a purchase from tap to reply. A ruby product goes through a
 * question and a free or coin product through an advertisement; both end in the same buy action,
 * which sends the request. The reply gives a message and, on success, refreshes the tiles and
 * shows pending rewards.
 */
#include "lobby/shop/shop.h"

#include "app/rewarded_ad_manager.h"
#include "app/web_server.h"
#include "engine/core/fields.h"
#include "foundation/text/localization.h"
#include "lobby/popups/co_message_box.h"
#include "lobby/rewards/reward_box.h"
#include "lobby/shop/product_item.h"
#include "lobby/shop/shop_buy_popup.h"
#include "lobby/stack/ui_manager.h"

namespace kv {
namespace {

// The server's refusals that have a text of their own.
constexpr int kCannotPay = 309;
constexpr int kNotAvailable = 346;

// Any code without a case, such as 500, gets the general text "Shop25".
std::string_view ResultKey(int code) {
  switch (code) {
    case WebServer::Result::Ok: return "Shop11";
    case kCannotPay: return "Shop309";
    case kNotAvailable: return "Shop346";
    default: return "Shop25";
  }
}

}  // namespace

KV_COMPONENT(Shop);

void Shop::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("items", items);
}

void Shop::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  Active(uiParameter);
}

void Shop::Active(const UIParameters&) {
  ShowTopBar(COTopUI::TButton::Coin | COTopUI::TButton::Ruby | COTopUI::TButton::Back);
  FillTiles();
}

void Shop::FillTiles() {
  for (int slot = 0; slot < std::ssize(items); ++slot) {
    if (!items[slot]) continue;
    // Products are numbered from 1, so slot 0 shows product 1. A slot without a product is hidden.
    const Data::Product* product = Data::Shop::GetProduct(slot + 1);
    items[slot]->SetActive(product != nullptr);
    if (product) items[slot]->Initialize(*product, [this](ProductItem& item) { OnClickBuy(item); });
  }
}

void Shop::OnClickBuy(ProductItem& item) {
  if (!AcceptTap()) return;
  const Data::Product& product = item.Product();
  // The question or the advertisement may outlast this screen, so the action is tied to the shop's
  // lifetime.
  const Action buy = WhileAlive(this, [this, &item] { ShopBuy(item); });
  switch (product.ptype) {
    case Data::Product::PTYPE::Ruby:
      UIManager::Open<ShopBuyPopup>(
          {Localization::GetStringFormat("Shop5", product.Price(), product.Name()), buy});
      break;
    case Data::Product::PTYPE::Free:
    case Data::Product::PTYPE::Coin:
      RewardedAdManager::Singleton().ShowShop([buy](bool isEarned) {
        // Without an earned reward, no request is sent.
        if (isEarned) buy();
      });
      break;
    case Data::Product::PTYPE::Cash: break;  // The game takes no real money.
  }
}

void Shop::ShopBuy(const ProductItem& item) {
  if (IsBlock()) return;  // The question stays up until the reply, and can be answered again.
  SetBlock(true);
  WebServer::Singleton().ShopBuy(item.Product().id,
                                 {this, [this](int code, const Json&) { OnBought(code); }});
}

void Shop::OnBought(int code) {
  COMessageBox::Tell(ResultKey(code));
  if (code == WebServer::Result::Ok) {
    // The purchase may change what is affordable or already bought, so the tiles are filled again.
    FillTiles();
    RewardBox::OpenIfPending();
  }
  // Reached for refusals as well, so that the player can buy again.
  SetBlock(false);
}

}  // namespace kv

/*
 * Shows one product and keeps track of whether a tap may buy it. Initialize takes a copy of the
 * product and resets the tile, then UpdateInfo adjusts it to the player. The free product's
 * countdown is renewed on each frame, so its tile opens by itself when the wait ends.
 */
#include "lobby/shop/product_item.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "foundation/model/my.h"
#include "foundation/text/localization.h"

namespace kv {
namespace {

using PriceType = Data::Product::PTYPE;

constexpr Color kOutOfReach{1, 0.3f, 0.37f, 1};

}  // namespace

KV_COMPONENT(ProductItem);

void ProductItem::Describe(Fields& fields) {
  fields.Reference("label", label);
  fields.Reference("price", price);
  fields.Reference("currency", currency);
  fields.Reference("plusOne", plusOne);
  fields.Handler("OnClickBuy", &ProductItem::OnClickBuy);
}

void ProductItem::Initialize(const Data::Product& shown, Callback callBack) {
  product = shown;
  onClickBuyCallBack = std::move(callBack);
  label->SetText(product.Name());
  price->SetText(product.Price());
  // Coin and cash products rely on this, since UpdateInfo does not change their reach.
  SetWithinReach(true);
  UpdateInfo();
}

void ProductItem::UpdateInfo() {
  if (plusOne) plusOne->SetActive(product.IsPlusOne());
  currency->SetActive(!product.IsPurchased());
  // Tested first, so that a purchased product is closed whatever its price type.
  if (product.IsPurchased()) {
    price->SetText(Localization::GetString("Shop1"));
    isBuy = false;
  } else if (product.ptype == PriceType::Ruby) {
    SetWithinReach(product.payment <= static_cast<float>(Info::My::Singleton().ruby));
  } else {
    UpdateFreeTime();
  }
}

void ProductItem::OnFrame() { UpdateFreeTime(); }

void ProductItem::UpdateFreeTime() {
  if (product.ptype != PriceType::Free || product.IsPurchased()) return;
  const TimeSpan wait = Info::My::Singleton().CheckFreeTime();
  const bool isReady = wait.milliseconds <= 0;
  SetWithinReach(isReady);
  // A wait of 3725 seconds reads "1:02:05".
  price->SetText(isReady
                     ? Localization::GetString("ShopFree")
                     : Format("{0:0}:{1:00}:{2:00}", wait.Hours(), wait.Minutes(), wait.Seconds()));
}

void ProductItem::SetWithinReach(bool isWithinReach) {
  isBuy = isWithinReach;
  price->SetColor(isWithinReach ? kWhite : kOutOfReach);
}

void ProductItem::OnClickBuy() {
  // A tap on a tile that is out of reach does nothing, with no message.
  if (isBuy && onClickBuyCallBack) onClickBuyCallBack(*this);
}

}  // namespace kv

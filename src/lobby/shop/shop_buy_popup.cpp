/*
 * Asks the player to confirm a purchase, showing the question it is opened with and keeping the
 * action to run.
 */
#include "lobby/shop/shop_buy_popup.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace kv {

KV_COMPONENT(ShopBuyPopup);

void ShopBuyPopup::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("context", context);
  fields.Handler("OnClickOk", &ShopBuyPopup::OnClickOk);
  fields.Handler("OnClickCancle", &ShopBuyPopup::OnClickCancle);
}

void ShopBuyPopup::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  // The positions match the list Shop passes: the text first, then the action.
  context->SetText(UIParameter<std::string>(uiParameter, 0));
  callbackOK = UIParameter<Action>(uiParameter, 1);
  canvas->SetSortingOrder(kPopupSortingOrder);
}

}  // namespace kv

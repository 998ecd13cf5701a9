/*
 * Readies four popups, each calling its base class first and then adding its own state. The exit
 * box and the pause menu do so in OpenPrime, while the other two read a positional parameter list
 * in Open. Those two keep the caller's actions until a button runs them, and each opening replaces
 * both, so an action from an earlier offer can't run.
 */
#include "lobby/popups/spare_popups.h"

#include "app/game_manager.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"

namespace kv {

KV_COMPONENT(COExitBox);
KV_COMPONENT(COPauseMenu);
KV_COMPONENT(CORetryPopup);
KV_COMPONENT(COItemUseMessagePopup);

void COExitBox::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Handler("OnClickYes", &COExitBox::OnClickYes);
  fields.Handler("OnClickNo", &COExitBox::OnClickNo);
}

void COExitBox::OpenPrime(const UIParameters& uiParameter) {
  UIBase::OpenPrime(uiParameter);
  // Scaled time stands still from here until ClosePrime, so the two calls must come in pairs.
  Time::SetScale(0);
}

void COExitBox::ClosePrime() {
  UIBase::ClosePrime();
  // The scale becomes 1 whatever it was before the box opened.
  Time::SetScale(1);
}

void COPauseMenu::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("exitButton", exitButton);
  fields.Reference("help", help);
  fields.Handler("OnClickLobby", &COPauseMenu::OnClickLobby);
  fields.Handler("OnClickOption", &COPauseMenu::OnClickOption);
}

void COPauseMenu::OpenPrime(const UIParameters& uiParameter) {
  UIBase::OpenPrime(uiParameter);
  // Comes after the base class's opening, so the menu ends up hidden whatever that did.
  SetActive(false);
  exitButton->SetInteractable(true);
  help->SetActive(false);
}

void CORetryPopup::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("context", context);
  fields.Reference("needItemCount", needItemCount);
  fields.Reference("needItemIcon", needItemIcon);
  fields.Handler("OnClickStart", &CORetryPopup::OnClickStart);
  fields.Handler("OnClickCancle", &CORetryPopup::OnClickCancle);
}

void CORetryPopup::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  context->SetText(UIParameter<std::string>(uiParameter, 0));
  // The cost is passed without a sign and shown as a deduction: 30 reads "-30".
  needItemCount->SetText(Format("-{0}", UIParameter<int>(uiParameter, 1)));
  needItemIcon->SetTexture(GameManager::GetItemIcon(UIParameter<std::string>(uiParameter, 2)));
  callbackStart = UIParameter<Action>(uiParameter, 3);
  callbackCancle = UIParameter<Action>(uiParameter, 4);
}

void COItemUseMessagePopup::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("context", context);
  fields.Reference("goodsText", goodsText);
  fields.Reference("needItemCount", needItemCount);
  fields.Reference("needItemIcon", needItemIcon);
  fields.Reference("okText", okText);
  fields.Reference("okButtonImage", okButtonImage);
  fields.Resource("okButtonTexture", okButtonTexture);
  fields.Handler("OnClickOk", &COItemUseMessagePopup::OnClickOk);
  fields.Handler("OnClickCancle", &COItemUseMessagePopup::OnClickCancle);
}

void COItemUseMessagePopup::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  // Only 1 picks the second set. Other values, such as 2 or -1, fall back to the first, so the
  // index always fits the two-element arrays.
  const size_t variant = UIParameter<int>(uiParameter, 0) == 1 ? 1 : 0;
  for (size_t i = 0; i < needItemCount.size(); ++i) {
    // Both sets are switched each time, because an earlier opening may have left the other one
    // showing.
    needItemCount[i]->SetActive(i == variant);
    needItemIcon[i]->SetActive(i == variant);
  }
  context->SetText(UIParameter<std::string>(uiParameter, 1) + "\n");
  goodsText->SetText(UIParameter<std::string>(uiParameter, 2));
  needItemCount[variant]->SetText(ToText(UIParameter<int>(uiParameter, 3), "#,#0"));
  // Fits the first price's box to its text, so it has to follow SetText, or the size would be that
  // of the previous count.
  if (variant == 0) needItemCount[0]->GetRect().SetSize(needItemCount[0]->PreferredSize());
  needItemIcon[variant]->SetTexture(
      GameManager::GetItemIcon(UIParameter<std::string>(uiParameter, 4)));
  okText->SetText(UIParameter<std::string>(uiParameter, 5));
  okButtonImage->SetSprite(okButtonTexture[variant]);
  callbackOK = UIParameter<Action>(uiParameter, 6);
  callbackCancle = UIParameter<Action>(uiParameter, 7);
}

}  // namespace kv

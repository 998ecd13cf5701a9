/*
 * Fills a common box from a positional parameter list and keeps the actions for its two buttons.
 * Tell and Ask turn a localisation key into text and pass it on to UIManager. Open and OpenPrime
 * share Fill and differ in the sorting order they give it.
 */
#include "lobby/popups/co_message_box.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/text/localization.h"
#include "lobby/stack/ui_manager.h"

namespace kv {
namespace {

constexpr int kPrimeSortingOrder = 120;
constexpr size_t kFewestParameters = 2;
constexpr size_t kMostParameters = 4;

}  // namespace

KV_COMPONENT(COMessageBox);

void COMessageBox::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("buttonOK", buttonOK);
  fields.Reference("buttonCancle", buttonCancle);
  fields.Reference("context", context);
  fields.Handler("OnClickOk", &COMessageBox::OnClickOk);
  fields.Handler("OnClickCancle", &COMessageBox::OnClickCancle);
}

COMessageBox* COMessageBox::Showing() {
  // The cast yields null when the top screen is of another type.
  return dynamic_cast<COMessageBox*>(UIManager::GetCurrentUITop());
}

void COMessageBox::Tell(std::string_view key, Action okAction) {
  UIManager::OpenMessageBox(Type::OK, Localization::GetString(key), std::move(okAction));
}

void COMessageBox::Ask(std::string_view key, Action okAction) {
  UIManager::OpenMessageBox(Type::OK_CANCLE, Localization::GetString(key), std::move(okAction));
}

const std::string& COMessageBox::Message() const { return context->GetText(); }

void COMessageBox::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  Fill(uiParameter, kPopupSortingOrder);
}

void COMessageBox::OpenPrime(const UIParameters& uiParameter) {
  UIBase::OpenPrime(uiParameter);
  Fill(uiParameter, kPrimeSortingOrder);
}

void COMessageBox::OnClickClose() {
  // Swallows the close request while the flag is set; the box then stays up until an action closes
  // it.
  if (!ignoresBackKey) UIBase::OnClickClose();
}

void COMessageBox::Fill(const UIParameters& uiParameter, int sortingOrder) {
  const bool isValid =
      uiParameter.size() >= kFewestParameters && uiParameter.size() <= kMostParameters;
  // A list of fewer than 2 or more than 4 entries is dropped whole, so a malformed call shows no
  // part of its content.
  const UIParameters parameters = isValid ? uiParameter : UIParameters();

  buttonOK->SetActive(true);
  buttonCancle->SetActive(UIParameter<Type>(parameters, 0) != Type::OK);
  context->SetText(UIParameter<std::string>(parameters, 1));
  callbackOK = UIParameter<Action>(parameters, 2);
  callbackCancle = UIParameter<Action>(parameters, 3);
  // Reset on each opening, or a box locked for one message would stay locked for the next.
  ignoresBackKey = false;
  canvas->SetSortingOrder(sortingOrder);
}

}  // namespace kv

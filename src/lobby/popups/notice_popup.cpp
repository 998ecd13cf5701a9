/*
 * Picks one of two notice panels by the current locale and offers the social button only if
 * GameManager has a page for it. Opening also records in GameManager that the notice was shown.
 */
#include "lobby/popups/notice_popup.h"

#include "app/game_manager.h"
#include "battle/presentation/sound_container.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "foundation/text/localization.h"

namespace kv {

KV_COMPONENT(NoticePopup);

void NoticePopup::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("popKr", popKr);
  fields.Reference("popEn", popEn);
  fields.Reference("socialButton", socialButton);
  fields.Handler("OnClickSocial", &NoticePopup::OnClickSocial);
}

void NoticePopup::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  canvas->SetSortingOrder(kPopupSortingOrder);
  const bool isKorean = Localization::GetLocale() == Localization::Locale::Korean;
  popKr->SetActive(isKorean);
  popEn->SetActive(!isKorean);
  socialButton->SetActive(GameManager::HasSocialPage());
  // Set on opening rather than on closing, so it holds however the popup goes away.
  GameManager::Singleton().isNotice = true;
}

void NoticePopup::OnClickClose() {
  PlayButtonSound();
  UIBase::OnClickClose();
}

void NoticePopup::OnClickSocial() {
  PlayButtonSound();
  GameManager::Singleton().OpenSocialPage();
}

}  // namespace kv

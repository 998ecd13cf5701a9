/*
 * Shows the player's nickname and icon and lets both be changed, by different routes. A new icon
 * is written to Info::My at once, and Close sends it only if it differs from the one noted in
 * Open. A new nickname is checked here, sent to the server, and stored only after the server has
 * agreed. While the name is being edited, `isEdit` shuts out icon taps and turns closing into
 * cancelling. UpdateInfo restores the normal view after each of these paths.
 */
#include "lobby/profile/user_info.h"

#include "app/web_server.h"
#include "battle/presentation/widgets/localize.h"
#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/ui/ui.h"
#include "foundation/model/my.h"
#include "foundation/tables/text_parsing.h"
#include "foundation/text/localization.h"
#include "foundation/util/vex_utility.h"
#include "lobby/popups/co_message_box.h"

namespace kv {
namespace {

// A nickname with this prefix counts as not yet chosen: UpdateInfo then offers the change button,
// and IsAcceptable refuses it as a new name.
constexpr std::string_view kDefaultNamePrefix = "User#";
constexpr int kWinsToUnlock = 100;
constexpr int kFirstHeroIcon = Info::User::kPlainIconCount;

// Hero icons follow the plain ones, and hero codes start at 1: the first icon after the plain ones
// belongs to hero 1, the next to hero 2.
int HeroOfIcon(int index) { return index - kFirstHeroIcon + 1; }

// Plain icons are never locked. A hero's icon is locked while the player lacks the hero or has
// fewer than 100 wins with it: 99 is locked, 100 is open.
bool IsLocked(int index) {
  if (index < kFirstHeroIcon) return false;
  const std::shared_ptr<Info::Unit> hero = Info::My::Singleton().inven.GetUnit(HeroOfIcon(index));
  return !hero || hero->win < kWinsToUnlock;
}

// Without the prefix check, a player could pick a name that still counts as unchosen and so change
// it again.
bool IsAcceptable(std::string_view name) {
  return !TextParsing::IsBlank(name) && !name.starts_with(kDefaultNamePrefix) &&
         !VexUtility::ContainsDirtyWord(name);
}

}  // namespace

KV_COMPONENT(UserInfo);

void UserInfo::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("changeButton", changeButton);
  fields.Reference("okButton", okButton);
  fields.Reference("cancelButton", cancelButton);
  fields.Reference("icon", icon);
  fields.Reference("nickname", nickname);
  fields.Reference("input", input);
  fields.Reference("content", content);
  fields.Resource("gray", gray);
  fields.Reference("heroIcon", heroIcon);
  fields.Handler("OnClickChange", &UserInfo::OnClickChange);
  fields.Handler("OnClickOK", &UserInfo::OnClickOK);
  fields.Handler("OnClickCancel", &UserInfo::OnClickCancel);
  fields.Handler("OnClickIcon", &UserInfo::OnClickIcon);
}

void UserInfo::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  ShowTopBar();
  SetEditing(false);
  userIcon = Info::My::Singleton().iconid;
  UpdateIcon();
  UpdateInfo();
}

void UserInfo::Close() {
  SetEditing(false);
  const int chosen = Info::My::Singleton().iconid;
  // Compares only the first and last choice, so trying several icons and returning to the old one
  // sends nothing. The screen closes without waiting for an answer.
  if (chosen != userIcon) WebServer::Singleton().UserIcon(chosen);
  UIBase::Close();
}

void UserInfo::OnClickClose() {
  if (isEdit) {
    OnClickCancel();
  } else {
    UIBase::OnClickClose();
  }
}

void UserInfo::UpdateIcon() {
  // Starts past the plain icons, which need no check. A null material takes the gray away from a
  // hero unlocked since the last opening.
  for (int index = kFirstHeroIcon; index < content->ChildCount(); ++index) {
    for (Graphic* picture : content->Child(index)->GetComponentsInChildren<Graphic>()) {
      picture->SetMaterial(IsLocked(index) ? gray : nullptr);
    }
  }
}

void UserInfo::UpdateInfo() {
  const Info::My& my = Info::My::Singleton();
  // Undoes what OnClickChange hid and showed, so this also serves to leave the editing view.
  nickname->Object().Parent()->SetActive(true);
  input->SetActive(false);
  nickname->SetText(my.nickname);
  icon->SetTexture(my.Icon());
  changeButton->SetActive(my.nickname.starts_with(kDefaultNamePrefix));
}

void UserInfo::OnClickIcon(int index) {
  // Taps are ignored during editing because UpdateInfo would hide the input field while `isEdit`
  // was still set.
  if (isEdit || !AcceptTap()) return;
  if (IsLocked(index)) {
    // A locked icon is not chosen; the tap only fills in the hint with the hero's name.
    heroIcon->Set("HeroIcon", {Localization::GetNumbered("Unit", HeroOfIcon(index))});
    return;
  }
  Info::My::Singleton().iconid = index;
  UpdateInfo();
}

void UserInfo::SetEditing(bool editing) {
  isEdit = editing;
  okButton->SetActive(editing);
  cancelButton->SetActive(editing);
}

void UserInfo::OnClickChange() {
  if (!AcceptTap()) return;
  SetEditing(true);
  nickname->Object().Parent()->SetActive(false);
  changeButton->SetActive(false);
  input->SetActive(true);
  input->SetText("");
  input->BeginEditing();
}

void UserInfo::OnClickCancel() {
  if (!AcceptTap()) return;
  SetEditing(false);
  UpdateInfo();
}

void UserInfo::OnClickOK() {
  if (!AcceptTap()) return;
  const std::string name = input->GetText();
  // A refused name leaves editing on, so the player can correct it.
  if (!IsAcceptable(name)) return COMessageBox::Tell("msgFilter");

  SetEditing(false);
  SetBlock(true);
  // The name is captured by value, as it must outlive this call and match what was sent. The block
  // set above holds until OnRenamed.
  WebServer::Singleton().UserName(
      name, {this, [this, name](int code, const Json&) { OnRenamed(code, name); }});
}

void UserInfo::OnRenamed(int code, const std::string& name) {
  SetBlock(false);
  if (code == WebServer::Result::Ok) {
    // The stored name changes only on success. UpdateInfo then finds no default prefix and hides
    // the change button; after a failure it shows the old name and offers the change again.
    Info::My::Singleton().nickname = name;
  } else {
    COMessageBox::Tell("msgFilter");
  }
  UpdateInfo();
}

}  // namespace kv

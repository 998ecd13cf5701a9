/*
 * Lists the posts of Info::Game, opens one for reading, and sends its acceptance or removal to the
 * server. UpdatePost fills the rows from the shared list and remembers what it used, and OnFrame
 * compares the two to catch a list replaced from elsewhere. A tap on a row stores the post's id,
 * and later steps look the record up again by that id, falling back to the list when it has gone.
 * Accepting a post and watching an advertisement block the screen until their replies, then
 * rebuild the rows before the reward box is asked to open.
 */
#include "lobby/post/post_box.h"

#include "app/rewarded_ad_manager.h"
#include "app/web_server.h"
#include "battle/presentation/sound_container.h"
#include "engine/core/fields.h"
#include "engine/ui/ui.h"
#include "foundation/model/game.h"
#include "foundation/model/my.h"
#include "foundation/text/localization.h"
#include "lobby/post/post.h"
#include "lobby/rewards/reward_box.h"

namespace kv {
namespace {

constexpr COTopUI::TButton kTopBar =
    COTopUI::TButton::Coin | COTopUI::TButton::Ruby | COTopUI::TButton::Back;

// True for an unopened post with something to take. It relies on None ranking below the types that
// carry goods. The accept button's wording and the permission to remove both hang on it.
bool HoldsGoods(const Info::Post& post) {
  return !post.IsOpen() && post.type > Info::Post::Type::None;
}

}  // namespace

KV_COMPONENT(PostBox);

void PostBox::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Reference("content", content);
  fields.Reference("listPanel", listPanel);
  fields.Reference("postPanel", postPanel);
  fields.Reference("empty", empty);
  fields.Reference("buttonOK", buttonOK);
  fields.Reference("buttonRemove", buttonRemove);
  fields.Handler("OnClickAccept", &PostBox::OnClickAccept);
  fields.Handler("OnClickRemove", &PostBox::OnClickRemove);
}

void PostBox::Open(const UIParameters& uiParameter) {
  UIBase::Open(uiParameter);
  ShowTopBar(kTopBar);
  postPanel->SetActive(false);
  // A true result means the rows can be filled at once; otherwise the callback fills them later.
  if (Info::Game::Singleton().CheckPost({this, [this](int, const Json&) { Refresh(); }})) Refresh();
}

void PostBox::Active(const UIParameters&) {
  ShowTopBar(kTopBar);
  UpdatePost();
}

void PostBox::OnFrame() {
  // This compares pointers, so a replaced record counts as a change even if its contents are
  // equal, while a change inside a record goes unnoticed. Code that alters a record must call
  // UpdatePost itself.
  if (listed != Info::Game::Singleton().postList) Refresh();
}

void PostBox::Refresh() {
  UpdatePost();
  // While a post is being read, only the rows behind it are renewed.
  if (!postPanel->Object().IsActiveSelf()) ShowList();
}

void PostBox::UpdatePost() {
  // The copy also keeps the old records alive, so a new record cannot take an old one's address
  // and pass for it in OnFrame.
  listed = Info::Game::Singleton().postList;
  int rows = 0;
  const auto addRow = [&](std::shared_ptr<Info::Post> post, UI::Post::Callback callBack) {
    if (UI::Post* row = RowAt(rows++)) row->Initialize(std::move(post), std::move(callBack));
  };
  // The advertisement takes row 0 when it is due and moves the posts down by one. With three
  // posts, rows 0 to 3 are filled, and children from 4 on are hidden below.
  if (Info::My::Singleton().CheckAdTime()) addRow(nullptr, [this](UI::Post&) { OnClickAD(); });
  for (const auto& post : listed) addRow(post, [this](UI::Post& item) { OnClickPost(item); });

  for (int i = rows; i < content->ChildCount(); ++i) content->Child(i)->SetActive(false);
  empty->SetActive(rows == 0);
}

UI::Post* PostBox::RowAt(int index) {
  // Rows from an earlier filling are used first; a new one is made only past the last child.
  const GameObject* row = content->Child(index);
  return row ? row->GetComponent<UI::Post>() : UI::Post::GetInstance(*content);
}

void PostBox::ShowList() {
  listPanel->SetActive(true);
  postPanel->SetActive(false);
}

void PostBox::ShowReadingView() {
  const std::shared_ptr<Info::Post> post = FindPost();
  if (!post) return ShowList();
  postPanel->Initialize(post, {});
  buttonOK->SetText(Localization::GetString(HoldsGoods(*post) ? "Post3" : "Post7"));
  buttonRemove->SetText(Localization::GetString("Post5"));
  // Goods have to be taken before the post can be removed; OnClickRemove checks the same condition
  // again.
  buttonRemove->Object().GetComponentInParent<Button>()->SetInteractable(!HoldsGoods(*post));
  listPanel->SetActive(false);
}

std::shared_ptr<Info::Post> PostBox::FindPost() const {
  const auto& posts = Info::Game::Singleton().postList;
  const auto found = std::ranges::find(posts, postId, &Info::Post::id);
  return found != posts.end() ? *found : nullptr;
}

void PostBox::OnClickPost(const UI::Post& item) {
  if (!AcceptTap()) return;
  postId = item.info->id;
  ShowReadingView();
}

void PostBox::OnClickAccept() {
  if (IsBlock()) return;
  const std::shared_ptr<Info::Post> post = FindPost();
  // On a post already opened, the button merely leads back to the list. An unread text post still
  // goes to the server, since only IsOpen is asked here.
  if (!post || post->IsOpen()) return ShowList();
  SetBlock(true);
  WebServer::Singleton().PostOpen(postId,
                                  {this, [this](int code, const Json&) { OnPostOpened(code); }});
}

void PostBox::OnPostOpened(int code) {
  SetBlock(false);
  // After a failure the post stays unopened, so the player can try again.
  if (code != WebServer::Result::Ok) return;
  // The record is looked up anew because the list may have been replaced during the wait. Opening
  // it changes no pointer, so the rows are renewed by hand.
  if (const std::shared_ptr<Info::Post> post = FindPost()) post->Open();
  UpdatePost();
  ShowReadingView();
  RewardBox::OpenIfPending();
}

// The post goes at once; the server's answer is not awaited.
void PostBox::OnClickRemove() {
  if (IsBlock()) return;
  const std::shared_ptr<Info::Post> post = FindPost();
  if (!post) return ShowList();
  if (HoldsGoods(*post)) return;

  PlayButtonSound();
  post->Open();  // An unread text post must not go on counting as unread.
  // Erases by pointer, so just this record goes. UpdatePost then brings `listed` back in step, and
  // OnFrame finds nothing to do.
  std::erase(Info::Game::Singleton().postList, post);
  UpdatePost();
  ShowList();
  WebServer::Singleton().PostRemove(postId);
}

void PostBox::OnClickAD() {
  if (!AcceptTap()) return;
  // The block lasts through the advertisement and the server's reply. OnAdEnded lifts it if
  // nothing was earned, otherwise OnAdPaid does.
  SetBlock(true);
  RewardedAdManager::Singleton().ShowPost(
      WhileAlive(this, [this](bool isEarned) { OnAdEnded(isEarned); }));
}

void PostBox::OnAdEnded(bool isEarned) {
  if (!isEarned) return SetBlock(false);
  WebServer::Singleton().ADShow({this, [this](int code, const Json&) { OnAdPaid(code); }});
}

void PostBox::OnAdPaid(int code) {
  SetBlock(false);
  if (code != WebServer::Result::Ok) return;
  UpdatePost();  // The reply has restarted the two hours, so the advertisement's row goes.
  RewardBox::OpenIfPending();
}

}  // namespace kv

/*
 * Fills one row, or the reading view, from a post, or from the advertisement's texts when the post
 * is null. Initialize stores the post and the callback first, because ShowWording reads the stored
 * post. It then sets goods, texts and date, and makes the object active last. A tap arrives at
 * OnClick, which hands the row itself to the stored callback, so that the owner can read `info`
 * from it.
 */
#include "lobby/post/post.h"

#include "app/game_manager.h"
#include "engine/core/fields.h"
#include "engine/core/template.h"
#include "engine/ui/ui.h"
#include "foundation/text/localization.h"
#include "lobby/rewards/goods_display.h"

namespace kv::UI {
namespace {

using Type = Info::Post::Type;

// A post of stones packs its hero and its amount into one count.
constexpr int kStonePacking = 1000;
constexpr int kAdvertisedBox = 0;

}  // namespace

KV_COMPONENT(Post);

void Post::Describe(Fields& fields) {
  fields.Reference("icons", icons);
  fields.Reference("title", title);
  fields.Reference("context", context);
  fields.Reference("count", count);
  fields.Reference("time", time);
  fields.Reference("block", block);
  fields.Reference("watchAd", watchAd);
  fields.Handler("OnClick", &Post::OnClick);
}

Post* Post::GetInstance(GameObject& parent) {
  const std::shared_ptr<Template> layout = GameManager::Load("Prefabs/UI/Post");
  const GameObject* row = layout ? Instantiate(*layout, &parent) : nullptr;
  return row ? row->GetComponent<Post>() : nullptr;
}

void Post::Initialize(std::shared_ptr<const Info::Post> shown, Callback callBack) {
  info = std::move(shown);
  clickCallBack = std::move(callBack);
  if (info) {
    ShowGoods(info->type, info->count);
    ShowWording();
    time->SetText(ToText(info->time, "yyyy/MM/dd"));
  } else {
    ShowAdvertisement();
  }
  // Rows are used again for other posts, so both marks are set either way. The advertisement has
  // no record and so is never covered as read.
  if (block) block->SetActive(info && info->IsOpen());
  if (watchAd) watchAd->SetActive(!info);
  SetActive(true);
}

void Post::ShowAdvertisement() {
  ShowGoods(Type::Box, kAdvertisedBox);
  title->SetText(Localization::GetString("ADTitle"));
  context->SetText(Localization::GetString("ADContext"));
  // Clears the date that a post may have left in this row.
  time->SetText("");
}

// The type's value is also the index of its icon. For a stone, an amount of 3025 gives the picture
// of hero 3 and the text ×25. For a box, the amount is no quantity but the index of the picture to
// show among the icon's children.
void Post::ShowGoods(Type type, int amount) {
  const int icon = static_cast<int>(type);
  ShowOnly(icons->Children(), icon);
  if (type == Type::Stone) {
    icons->Child(icon)->GetComponent<RawImage>()->SetTexture(
        GameManager::GetHeroStone(amount / kStonePacking));
    count->SetText(Format("×{0}", amount % kStonePacking));
  } else if (type == Type::Box) {
    ShowOnly(icons->Child(icon)->Children(), amount);
    count->SetText("");
  } else {
    count->SetText(CountText(amount));
  }
}

// The server cannot know the player's language, so its own posts come as a code and an argument.
void Post::ShowWording() {
  // The code is the stem of both text keys: "rank" itself would look up "rankTitle" and
  // "rankContext", with the post's title as the argument.
  if (info->code.starts_with("rank")) {
    title->SetText(Localization::GetStringFormat(info->code + "Title", info->title));
    context->SetText(Localization::GetStringFormat(info->code + "Context", info->title));
  } else if (info->code == "reward") {
    // The count is unpacked as in ShowGoods, so 3025 stones name unit 3. Goods of another type
    // carry no hero and stand for the overall list.
    const std::string subject = info->type == Type::Stone
                                    ? Localization::GetNumbered("Unit", info->count / kStonePacking)
                                    : "TOTAL";
    title->SetText(Localization::GetStringFormat("rankTitle", subject, info->title));
    context->SetText(Localization::GetStringFormat("rankContext", subject, info->title));
  } else {
    title->SetText(info->title);
    context->SetText(info->context);
  }
}

// Runs a copy, since the callback may fill this row anew.
void Post::OnClick() {
  // An empty callback, such as the reading view is given, makes the tap do nothing.
  if (const Callback callBack = clickCallBack) callBack(*this);
}

}  // namespace kv::UI

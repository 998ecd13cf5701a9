// The post box: a list of posts, a view to read one and take its goods, and every two hours a row
// that offers a box for an advertisement.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/stack/ui_base.h"

namespace kv {

class Text;

namespace Info {
struct Post;
}
namespace UI {
class Post;
}

class PostBox final : public UIBase {
 public:
  static constexpr ScreenType kType = ScreenType::PostBox;

  PostBox() : UIBase(Kind::FullScreen) {}

  void Open(const UIParameters& uiParameter) override;
  void Active(const UIParameters& uiParameter) override;
  // Rebuilds the rows, and shows them unless a post is being read.
  void Refresh();

  void OnClickPost(const UI::Post& item);
  void OnClickAD();
  void OnClickAccept();
  void OnClickRemove();

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  void UpdatePost();
  UI::Post* RowAt(int index);
  void ShowList();
  void ShowReadingView();
  // Null once the post being read has left the list.
  std::shared_ptr<Info::Post> FindPost() const;
  void OnPostOpened(int code);
  void OnAdEnded(bool isEarned);
  void OnAdPaid(int code);

  GameObject* content = nullptr;
  GameObject* listPanel = nullptr;
  UI::Post* postPanel = nullptr;
  GameObject* empty = nullptr;
  Text* buttonOK = nullptr;
  Text* buttonRemove = nullptr;

  // The lobby's poll replaces every record, even under the open box. So the post being read is
  // known by its id, and `listed` tells when the rows have gone stale.
  std::string postId;
  std::vector<std::shared_ptr<Info::Post>> listed;
};

}  // namespace kv

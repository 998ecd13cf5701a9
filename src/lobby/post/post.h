// Shows one post: as a row of the post box, or in its reading view.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "foundation/model/post.h"

namespace kv {
class Text;
}

namespace kv::UI {

class Post final : public Component {
 public:
  using Callback = std::function<void(Post&)>;

  std::shared_ptr<const Info::Post> info;  // Null in the advertisement's row.

  // A new row under `parent`.
  static Post* GetInstance(GameObject& parent);

  void Initialize(std::shared_ptr<const Info::Post> shown, Callback callBack);
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  void ShowAdvertisement();
  void ShowGoods(Info::Post::Type type, int amount);
  void ShowWording();

  GameObject* icons = nullptr;  // Has a child for each Info::Post::Type, in order.
  Text* title = nullptr;
  Text* context = nullptr;
  Text* count = nullptr;
  Text* time = nullptr;
  GameObject* block = nullptr;    // Lies over a post that has been read; optional.
  GameObject* watchAd = nullptr;  // Marks the advertisement's row; optional.
  Callback clickCallBack;
};

}  // namespace kv::UI

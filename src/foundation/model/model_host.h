// What the player model needs of the application above it.
#pragma once

#include <string>

#include "foundation/model/icons.h"
#include "foundation/model/reply_callback.h"

namespace kv {

class GameObject;

// With no host installed, pictures and models are missing and nothing is shown or sent.
class ModelHost {
 public:
  virtual ~ModelHost() = default;

  static ModelHost& Get();
  // `host` must stay alive until it is replaced; null removes it.
  static void Install(ModelHost* host);

  virtual IconTexture LoadTexture2D(const std::string& path) = 0;
  // A new object from the cached template at `path`; null when there is no such template.
  virtual GameObject* InstantiateUnit(const std::string& path) = 0;
  // Shows `message` in an OK-or-cancel box whose OK opens the shop.
  virtual void OfferShop(const std::string& message) = 0;
  virtual void FetchPosts(ReplyCallback callback) = 0;
  // Hero 0 is the overall ranking.
  virtual void FetchRanking(int hero, ReplyCallback callback) = 0;
};

}  // namespace kv

/*
 * Gives the model one way to reach the application above it. Get falls back to a host that does
 * nothing, so callers need no null test.
 */
#include "foundation/model/model_host.h"

#include "engine/core/global_reset.h"

namespace kv {
namespace {

class NoHost final : public ModelHost {
 public:
  IconTexture LoadTexture2D(const std::string&) override { return nullptr; }
  GameObject* InstantiateUnit(const std::string&) override { return nullptr; }
  void OfferShop(const std::string&) override {}
  // The callback is dropped uncalled, so without a host no reply ever comes.
  void FetchPosts(ReplyCallback) override {}
  void FetchRanking(int, ReplyCallback) override {}
};

ModelHost* installed = nullptr;
const GlobalReset kReset([] { installed = nullptr; });

}  // namespace

ModelHost& ModelHost::Get() {
  static NoHost none;
  return installed ? *installed : none;
}

void ModelHost::Install(ModelHost* host) { installed = host; }

}  // namespace kv

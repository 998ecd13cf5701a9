/*
 * An Ad loads through the service's answer queue and shows through its presenter, and both report
 * back through the ad's handlers. The ad refers to the LocalAds that made it, which must outlive
 * it.
 */
#include "services/local/local_ads.h"

#include <utility>

namespace kv {

class LocalAds::Ad final : public RewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(LocalAds& service, Handlers handlers) : service(service), handlers(std::move(handlers)) {}

  void Load() override {
    // Held weakly, so an ad that its owner drops while loading is freed and its handlers are not
    // called.
    service.answers.Answer(service.conduct, [weak = weak_from_this()](const ServiceResult& result) {
      if (const std::shared_ptr<Ad> ad = weak.lock()) ad->FinishLoading(result);
    });
  }

  bool IsLoaded() const override { return isLoaded; }

  void Show() override {
    // Showing uses up the load: a second Show, or one before loading, does nothing and calls no
    // handler.
    if (!std::exchange(isLoaded, false)) return;
    if (!service.presenter) {
      // Closed through the queue, so `closed` does not run inside Show.
      service.answers.Post([ad = shared_from_this()] { ad->Close(false); });
      return;
    }
    service.presenter([ad = shared_from_this()](bool watched) { ad->Close(watched); });
  }

 private:
  void FinishLoading(const ServiceResult& result) {
    isLoaded = result.Succeeded();
    if (isLoaded) {
      handlers.loaded();
    } else {
      handlers.failedToLoad(result.error);
    }
  }

  void Close(bool watchedToTheEnd) const {
    if (watchedToTheEnd) handlers.rewardEarned();
    handlers.closed();
  }

  LocalAds& service;
  Handlers handlers;
  bool isLoaded = false;
};

void LocalAds::Initialize(const std::string& /*applicationId*/, std::function<void()> done) {
  answers.Post(std::move(done));
}

std::shared_ptr<RewardedAd> LocalAds::MakeRewardedAd(const std::string& /*adUnitId*/,
                                                     RewardedAd::Handlers handlers) {
  return std::make_shared<Ad>(*this, std::move(handlers));
}

}  // namespace kv

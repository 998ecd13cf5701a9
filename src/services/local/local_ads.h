// An advertisement service whose one advertisement is a card that the game draws itself.
#pragma once

#include <functional>

#include "services/ad_service.h"
#include "services/local/answer_queue.h"

namespace kv {

class LocalAds final : public AdService {
 public:
  // Shows the card, and calls `closed` exactly once when it has gone.
  using Presenter = std::function<void(std::function<void(bool watchedToTheEnd)> closed)>;

  explicit LocalAds(AnswerQueue& answers) : answers(answers) {}

  Conduct conduct = Conduct::Succeed;  // Of loading.
  Presenter presenter;                 // With none, an advertisement closes unwatched.

  void Initialize(const std::string& applicationId, std::function<void()> done) override;
  std::shared_ptr<RewardedAd> MakeRewardedAd(const std::string& adUnitId,
                                             RewardedAd::Handlers handlers) override;

 private:
  class Ad;

  AnswerQueue& answers;
};

}  // namespace kv

// The service that supplies rewarded advertisements.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kv {

// One advertisement, good for one showing. While it plays it keeps itself alive, so its owner may
// replace it at any time, from its own handlers too.
class RewardedAd {
 public:
  // An advertisement that was shown always closes; `rewardEarned`, if it comes, comes first.
  struct Handlers {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> rewardEarned;
    std::function<void()> closed;
  };

  virtual ~RewardedAd() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void Initialize(const std::string& applicationId, std::function<void()> done) = 0;
  virtual std::shared_ptr<RewardedAd> MakeRewardedAd(const std::string& adUnitId,
                                                     RewardedAd::Handlers handlers) = 0;
};

}  // namespace kv

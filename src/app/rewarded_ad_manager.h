// Keeps an advertisement ready for each of the four placements, and turns its events into one
// answer for the screen that asked: was the reward earned?
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/date_time.h"

namespace kv {

class RewardedAd;

class RewardedAdManager final : public Component {
 public:
  // Wrap one that touches a component in WhileAlive.
  using Callback = std::function<void(bool isEarned)>;

  static RewardedAdManager& Singleton();

  void Init();

  // With no advertisement loaded, `cb` gets false inside the call. Otherwise it is answered in a
  // later frame, unless a second show replaces it first.
  void ShowBooster(Callback cb);
  void ShowHero(Callback cb);
  void ShowPost(Callback cb);
  void ShowShop(Callback cb);

 private:
  using Slot = std::shared_ptr<RewardedAd>;

  // Two ad units used in turn, so that one loads while the other plays.
  struct Pair {
    std::array<Slot, 2> ads;
    int index = 0;
  };

  void OnFrame() override;

  void Request();
  void RequestBooster(int i);
  void RequestHero(int i);
  void RequestPost();
  void RequestShop();
  // `afterClosing` may be null.
  void Load(Slot& slot, const std::string& adUnitId, void (RewardedAdManager::*afterClosing)());

  void ShowInTurn(Pair& pair, void (RewardedAdManager::*request)(int), Callback cb);
  void ShowSingle(Slot ad, void (RewardedAdManager::*request)(), Callback cb);
  // The first of "earned" and "closed" decides.
  void Answer(bool isEarned);

  Pair boosterAds;
  Pair heroAds;
  Slot postAd;
  Slot shopAd;
  bool isServiceReady = false;
  bool value = false;
  Callback callback;     // Waits for the advertisement.
  Callback runCallback;  // Waits for the next frame, with `value`.
  DateTime showTime;
};

}  // namespace kv

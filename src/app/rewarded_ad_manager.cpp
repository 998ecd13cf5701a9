/*
 * Loads rewarded advertisements and shows them on demand, holding one waiting callback at a time
 * for all placements. Init starts the service, and its ready handler makes the first requests;
 * until then Load does nothing. A show stores the caller's callback, the handlers set in Load pass
 * the outcome to Answer, and OnFrame delivers it. Booster and hero alternate between two slots,
 * while post and shop reload their single slot after it closes.
 */
#include "app/rewarded_ad_manager.h"

#include <utility>

#include "app/app_settings.h"
#include "app/kept_component.h"
#include "engine/core/log.h"
#include "services/ad_service.h"
#include "services/services.h"

namespace kv {
namespace {

constexpr double kSecondsPerHour = 3600;

Handle<RewardedAdManager> instance;

}  // namespace

RewardedAdManager& RewardedAdManager::Singleton() {
  return KeptComponent(instance, "RewardedAdManager");
}

void RewardedAdManager::Init() {
  Services::Get().ads.Initialize(AppSettings::Current().adApplicationId, WhileAlive(this, [this] {
                                   Log::Info("The advertisement service is ready");
                                   isServiceReady = true;
                                   Request();
                                 }));
  showTime = DateTime::Now().AddSeconds(-kSecondsPerHour);
}

void RewardedAdManager::Request() {
  Log::Info("Requesting advertisements");
  // Both slots are emptied and the turn goes back to 0, so only the first of each pair is loaded
  // here; the second is requested when the first is shown.
  boosterAds = {};
  RequestBooster(0);
  RequestPost();
  RequestShop();
  heroAds = {};
  RequestHero(0);
}

void RewardedAdManager::RequestBooster(int i) {
  Load(boosterAds.ads[i], AppSettings::Current().boosterAdUnitID[i], nullptr);
}

void RewardedAdManager::RequestHero(int i) {
  Load(heroAds.ads[i], AppSettings::Current().heroAdUnitID[i], nullptr);
}

void RewardedAdManager::RequestPost() {
  Load(postAd, AppSettings::Current().postAdUnitID, &RewardedAdManager::RequestPost);
}

void RewardedAdManager::RequestShop() {
  Load(shopAd, AppSettings::Current().shopAdUnitID, &RewardedAdManager::RequestShop);
}

void RewardedAdManager::Load(Slot& slot, const std::string& adUnitId,
                             void (RewardedAdManager::*afterClosing)()) {
  if (!isServiceReady) return;
  RewardedAd::Handlers handlers;
  handlers.loaded = [adUnitId] { Log::Info("Advertisement {} is loaded", adUnitId); };
  handlers.failedToLoad = [adUnitId](const std::string& error) {
    Log::Info("Advertisement {} failed to load: {}", adUnitId, error);
  };
  // The manager may be gone by the time an event arrives, hence WhileAlive around each handler
  // that uses `this`.
  handlers.rewardEarned = WhileAlive(this, [this] { Answer(true); });
  handlers.closed = WhileAlive(this, [this, afterClosing] {
    Log::Info("The advertisement has closed");
    // After a reward the callback has already been taken, so this `false` counts only when the
    // player closed without earning.
    Answer(false);
    if (afterClosing) (this->*afterClosing)();
  });

  slot = Services::Get().ads.MakeRewardedAd(adUnitId, std::move(handlers));
  slot->Load();
  Log::Info("Requested advertisement {}", adUnitId);
}

void RewardedAdManager::ShowBooster(Callback cb) {
  Log::Info("ShowBooster {}", boosterAds.index);
  ShowInTurn(boosterAds, &RewardedAdManager::RequestBooster, std::move(cb));
}

void RewardedAdManager::ShowHero(Callback cb) {
  Log::Info("ShowHero {}", heroAds.index);
  ShowInTurn(heroAds, &RewardedAdManager::RequestHero, std::move(cb));
}

void RewardedAdManager::ShowPost(Callback cb) {
  Log::Info("ShowPost");
  ShowSingle(postAd, &RewardedAdManager::RequestPost, std::move(cb));
}

void RewardedAdManager::ShowShop(Callback cb) {
  Log::Info("ShowShop");
  ShowSingle(shopAd, &RewardedAdManager::RequestShop, std::move(cb));
}

void RewardedAdManager::ShowInTurn(Pair& pair, void (RewardedAdManager::*request)(int),
                                   Callback cb) {
  // A copy of the pointer, which keeps the advertisement alive even if its slot is refilled during
  // the show.
  const Slot ad = pair.ads[pair.index];
  if (!ad || !ad->IsLoaded()) {
    (this->*request)(pair.index);
    if (cb) cb(false);
    return;
  }
  callback = std::move(cb);
  ad->Show();
  // The turn passes from 0 to 1 or from 1 to 0, and the request below then loads the other slot
  // while this one plays.
  pair.index = 1 - pair.index;
  (this->*request)(pair.index);
}

// `ad` is taken by value, since closing makes `request` overwrite the member slot. A successful
// show requests nothing itself; the closed handler does.
void RewardedAdManager::ShowSingle(Slot ad, void (RewardedAdManager::*request)(), Callback cb) {
  if (!ad || !ad->IsLoaded()) {
    (this->*request)();
    if (cb) cb(false);
    return;
  }
  callback = std::move(cb);
  ad->Show();
}

void RewardedAdManager::Answer(bool isEarned) {
  if (!callback) return;
  // Moving the callback out makes the second event find nothing: earned then closed gives true,
  // closed alone gives false.
  runCallback = std::exchange(callback, nullptr);
  value = isEarned;
}

void RewardedAdManager::OnFrame() {
  // Emptied before the call, so the answer is given once whatever the callback does.
  if (runCallback) std::exchange(runCallback, nullptr)(value);
}

}  // namespace kv

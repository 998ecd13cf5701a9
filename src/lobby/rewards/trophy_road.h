// The trophy road: coins, boxes and heroes for the player's total of trophies.
#pragma once

#include "lobby/rewards/reward_track.h"

namespace kv {

class TrophyItem;

class TrophyRoad final : public RewardTrack {
 public:
  static constexpr ScreenType kType = ScreenType::TrophyRoad;

  TrophyRoad() : RewardTrack(kLead) {}

  void OnClickTrophy(const TrophyItem& item);

 private:
  static constexpr int kLead = 750;

  void UpdateWithFilter() override;
};

}  // namespace kv

// The season's pass: one track of rewards for those who hold it, and one for everyone.
#pragma once

#include "lobby/rewards/reward_track.h"

namespace kv {

class KorvanePassItem;
class Localize;
class Text;

class KorvanePass final : public RewardTrack {
 public:
  static constexpr ScreenType kType = ScreenType::KorvanePass;

  KorvanePass() : RewardTrack(kLead) {}

  void Open(const UIParameters& uiParameter) override;

  void OnClickPass(bool isFree, const KorvanePassItem& item);
  void OnClickBuy();

  void Describe(Fields& fields) override;

 private:
  static constexpr int kLead = 600;

  void UpdateWithFilter() override;

  GameObject* passTicket = nullptr;  // Invites the player to get the pass.
  Text* endTime = nullptr;
  Localize* season = nullptr;
};

}  // namespace kv

// The signed-in player: currencies, pass progress, timers, quests and heroes.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "foundation/model/inven.h"
#include "foundation/model/quest.h"
#include "foundation/model/user.h"

namespace kv::Info {

class My final : public User {
 public:
  static constexpr size_t kQuestCount = 3;

  int exp = 0;
  int nexp = 100;
  int ruby = 0;
  int coin = 0;
  int point = 0;        // Battle-pass points.
  int battlePass = -1;  // The last claimed row of the paid track; -1 without the pass.
  int freePass = 0;     // The last claimed row of the free track.
  int promotion = 0;    // The bits of the shop promotions already used.
  DateTime boostTime;   // When the booster ends.
  DateTime freeTime;    // When the free product was last taken.
  DateTime adTime;      // When the post box's advertisement last paid.
  std::array<Quest, kQuestCount> quest;
  bool virtualPad = false;
  DateTime resetTime;
  Inven inven;
  // Told the change whenever an update makes one.
  std::function<void(int)> coinCallBack;
  std::function<void(int)> rubyCallBack;
  std::function<void(int)> energyCallBack;

  // Made on first use. A restart drops it, so do not keep the reference across one.
  static My& Singleton() { return *Shared(); }
  static const std::shared_ptr<My>& Shared();
  static void Dispose();

  // Takes the whole player from a userInfo reply.
  void Set(const Json& info);
  void SetHero(int id);
  void Update(const Json& info) override;
  // A quest that `info` leaves out stays as it is.
  void UpdateQuest(const Json& info);

  // Local only: the server is not told.
  void AddRuby(int n);
  void AddCoin(int n);
  bool CheckRuby(int value, bool /*isShop*/ = false) const { return ruby >= value; }
  // Offers the shop when the coins fall short.
  bool CheckCoin(int value) const;

  bool IsBattlePass() const { return battlePass >= 0; }
  // Progress inside the current pass row; empty and 0 at the last.
  std::string BattlePointText() const;
  float BattlePointRatio() const;

  // The time until the free product comes back; zero or less once it has.
  TimeSpan CheckFreeTime() const;
  bool IsFreeTime() const;
  // What is left of the booster; negative once it has run out.
  TimeSpan CheckBoostTime() const;
  // Whether the post box's advertisement would pay again.
  bool CheckAdTime() const;
};

}  // namespace kv::Info

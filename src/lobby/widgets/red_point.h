// Badges that show while any of the kinds of news they stand for is pending.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Image;

enum class AlarmCheckType {
  newItem,
  newSumona,
  newShopItem,
  newPost,
  mainQuest,
  daliyQuest,
  weeklyQuest,
  enableSkill,
  enableGrade,
  enableLimitBreak,
  chapterReward,
  towerReward,
  arenaReward,
  raidReward,
  clanReward,
  clanWaitJoin,
  achievement_character,
  achievement_rune,
  achievement_story,
  achievement_tower,
  achievement_element,
  achievement_arena,
  achievement_raid,
  achievement_battleship,
  achievement_etc,
  ship_upgrade,
  ship_fix,
  ship_build,
  ship_finish,
  core,
  clanDaliyQuest,
  max,  // The list that holds every badge.
};

class RedPoint final : public Component {
 public:
  enum class CheckType : uint32_t {
    newItem = 1 << 0,
    newSumona = 1 << 1,
    newShopItem = 1 << 2,
    newPost = 1 << 3,
    mainQuest = 1 << 4,
    daliyQuest = 1 << 5,
    weeklyQuest = 1 << 6,
    enableSkill = 1 << 7,
    enableGrade = 1 << 8,
    enableLimitBreak = 1 << 9,
    chapterReward = 1 << 10,
    towerReward = 1 << 11,
    arenaReward = 1 << 12,
    raidReward = 1 << 13,
    clanReward = 1 << 14,
    clanWaitJoin = 1 << 15,
    achievement_character = 1 << 16,
    achievement_rune = 1 << 17,
    achievement_story = 1 << 18,
    achievement_tower = 1 << 19,
    achievement_element = 1 << 20,
    achievement_arena = 1 << 21,
    achievement_raid = 1 << 22,
    achievement_battleship = 1 << 23,
    achievement_etc = 1 << 24,
    ship_upgrade = 1 << 25,
    ship_fix = 1 << 26,
    ship_build = 1 << 27,
    ship_finish = 1 << 28,
    core = 1 << 29,
    clanDailyQuest = 1 << 30,
  };

  // Shows or hides the image, as the pending news says.
  void Check();

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  int checkType = 0;  // Bits of CheckType.
  int additionalCheckValue = -1;
  Image* image = nullptr;
};

class RedPointManager {
 public:
  uint32_t checker = 0;  // The pending news, as bits of RedPoint::CheckType.

  static RedPointManager& Singleton();

  void Register(RedPoint& point, uint32_t types);
  // Makes the shown badges of one kind, or all of them, look at `checker` again.
  void ActiveRedPointObect(AlarmCheckType type);
  void UpdateRedPoint() { ActiveRedPointObect(AlarmCheckType::max); }
  void Clear() { *this = {}; }

 private:
  std::array<std::vector<Handle<RedPoint>>, static_cast<size_t>(AlarmCheckType::max) + 1> lists;
};

}  // namespace kv

// A daily quest of the signed-in player.
#pragma once

#include <string>

#include "engine/core/json_fwd.h"
#include "foundation/model/icons.h"

namespace kv::Info {

struct Quest {
  // Ids below this are quests of their own; the others are a hero's code x 10 + a kind.
  static constexpr int kFirstHeroQuest = 10;

  int id = 0;
  int count = 0;
  int max = 0;
  bool isReward = false;  // The reward has been taken.

  // From the array [id, count, max].
  void Update(const Json& info);

  int Hero() const { return id / kFirstHeroQuest; }
  int Code() const { return id % kFirstHeroQuest; }
  bool IsComplete() const { return count >= max; }
  float Progress() const;
  IconTexture Icon() const;
  std::string Subject() const;

  // Negative when `a` comes first: untaken before taken, complete before incomplete, then by id.
  static int Compare(const Quest& a, const Quest& b);
};

}  // namespace kv::Info

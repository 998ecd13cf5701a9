// A player's public profile.
#pragma once

#include <memory>
#include <string>

#include "engine/core/json_fwd.h"
#include "foundation/model/icons.h"
#include "foundation/model/unit.h"

namespace kv::Info {

class User {
 public:
  static constexpr int kLevelMax = 50;
  // Icons below this are plain pictures; from it on, icon i shows the stone of hero i - 4.
  static constexpr int kPlainIconCount = 5;

  std::string usn;
  int iconid = 0;
  std::string nickname = "Tester";
  int trophy = 0;
  int trophyRoad = 0;  // The last claimed row of the trophy road.
  int rank = 0;
  int heroid = 0;
  std::shared_ptr<Unit> hero;  // The selection. An update changes `heroid` but never this.

  virtual ~User() = default;

  // Replaces every field the server sends; a missing one becomes 0 or empty.
  virtual void Update(const Json& info);
  // A profile holds nothing that outlives a match.
  void Clear() {}

  const std::string& Name() const { return nickname; }
  IconTexture Icon() const;
  // The league, from 0, and the step inside it as a Roman numeral.
  int Tier() const;
  std::string TierLv() const;
  // Progress to the next row of the trophy road; empty and 0 at its end. The text counts all
  // trophies, the ratio only those since the last claimed row.
  std::string TrophyText() const;
  float TrophyRatio() const;
};

}  // namespace kv::Info

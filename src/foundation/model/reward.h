// Something the server has granted, waiting to be shown and then applied.
#pragma once

#include <string>

#include "engine/core/json_fwd.h"
#include "foundation/model/icons.h"
#include "foundation/tables/table_rows.h"

namespace kv::Info {

struct Reward {
  using Type = Data::RewardKind;

  Type type = Type::None;
  int code = 0;  // The hero of a Stone or Hero reward.
  int count = 0;
  std::string id;  // A new hero's id.

  // The first of "coin", "ruby", "stone" and "id" that is present decides the type.
  void Update(const Json& info);
  // Gives stones and heroes to the signed-in player. Currencies came with the reply's "user".
  void Take() const;

  std::string Name() const;
  IconTexture Icon() const;
  // The frame behind the icon.
  IconTexture Slot() const;
};

}  // namespace kv::Info

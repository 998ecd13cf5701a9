// An entry of the post box.
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/json_fwd.h"
#include "foundation/tables/table_rows.h"

namespace kv::Info {

struct Post {
  using Type = Data::RewardKind;

  static constexpr int kRead = 1;

  std::string id;
  std::string code;
  std::string title;
  std::string context;  // The body.
  DateTime time;
  Type type = Type::None;
  int count = 0;
  int state = 0;

  void Update(const Json& info);
  bool IsOpen() const { return state == kRead; }
  // Marks it read and lowers the count of unread posts.
  void Open();
  // Taking and removing are requests that the post box screen makes; the record has no part in
  // them.
  void Accept() {}
  void Remove() {}
};

}  // namespace kv::Info

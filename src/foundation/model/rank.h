// An entry of a ranking list.
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/json_fwd.h"

namespace kv::Info {

struct Rank {
  std::string usn;
  int rank = 0;  // Written by the ranking screen; 0 after every update.
  std::string name;
  int trophy = 0;
  int grade = 0;
  DateTime time;  // When the trophies were reached.

  void Update(int hero, const Json& info);
  void Clear();
  // Negative when this comes first: more trophies, then the earlier time.
  int CompareTo(const Rank& other) const;
};

}  // namespace kv::Info

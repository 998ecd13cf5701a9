/*
 * Loads the progression tables once, on first use, and answers questions about a trophy count by
 * walking the trophy road from its start. The walks stop at the first step far enough along, so
 * the rows must be in ascending order of count.
 */
#include "foundation/data/global.h"

#include <algorithm>
#include <optional>

#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/tables/safe_numbers.h"

namespace kv::Data {
namespace {

std::optional<Global> instance;
const GlobalReset kReset([] { instance.reset(); });

template <class Row>
void Append(std::vector<Row>& list, const std::vector<Row>& rows) {
  list.insert(list.end(), rows.begin(), rows.end());
}

}  // namespace

Global& Global::Singleton() {
  if (instance) return *instance;
  std::string error;
  instance.emplace().Load(error);
  if (!error.empty()) Runtime::Fail(error);
  return *instance;
}

// Adds to the lists without clearing them, so a second call on the same object would double the
// rows.
void Global::Load(std::string& error) {
  Append(trophyList, LoadTrophyRoad(error));
  Log::Info("Global load end");
  Append(battlePassList, LoadBattlePass(error));
  Append(rankRewardList, LoadRankRewards(error));
  Log::Info("Global load end");
}

int Global::GetTier(int trophy) const {
  int tier = 0;
  for (const Trophy& step : trophyList) {
    // A count that is just reached does not pass its step. With tier 1 at 100 and tier 2 at 200,
    // 200 trophies still give tier 0 and 201 give 1.
    if (step.count >= trophy) break;
    if (step.tier > 0) tier = step.tier - 1;
  }
  return tier;
}

int Global::GetTrophyNext(int trophy) const {
  for (const Trophy& step : trophyList) {
    if (step.count > trophy) return step.count;
  }
  return 0;
}

float Global::GetTrophyRatio(int trophy) const {
  int64_t previous = 0;
  for (const Trophy& step : trophyList) {
    // Measured from the previous step, or from 0 before the first: 150 between steps at 100 and
    // 200 is 50 of 100, or 0.5.
    if (step.count > trophy) return Ratio(trophy - previous, step.count - previous);
    previous = step.count;
  }
  return 0;
}

}  // namespace kv::Data

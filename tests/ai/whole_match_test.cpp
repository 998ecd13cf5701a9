#include <gtest/gtest.h>

#include "match/match.h"

namespace kv {
namespace {

auto Outcome(const MatchReport& report) {
  return std::tuple(report.winner, report.kills, report.frames, report.casts, report.recalls);
}

TEST(WholeMatchTest, MatchesEndCleanlyAndASeedReplaysAfterOthers) {
  const MatchReport first = PlayMatch(1);
  for (const MatchReport& report : {first, PlayMatch(2), PlayMatch(3)}) {
    SCOPED_TRACE(report.ToJson(true));
    ASSERT_TRUE(report.winner);
    EXPECT_EQ(report.errors, 0);
    EXPECT_GT(report.towersLost[IndexOf(OppositeOf(*report.winner))], 0);
    EXPECT_LT(report.longestStall, 10);
  }
  EXPECT_EQ(Outcome(PlayMatch(1)), Outcome(first));
}

}  // namespace
}  // namespace kv

/*
 * Plays one seeded match from start-up to report, stepping the game in fixed slices of 1/45 second
 * as fast as the machine allows. PlayMatch draws the roster, opens the arena and steps until the
 * match is under way; PlayOut then steps it to its end and fills in the outcome. The roster is
 * drawn before the scene opens, so that the arena finds its players. All of them work on the same
 * world, reached through singletons.
 */
#include "match/match.h"

#include <chrono>
#include <ctime>
#include <numeric>

#include "ai/vex_component_ai.h"
#include "ai/vex_unit_base_ai.h"
#include "app/game_manager.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/combat.h"
#include "combat/skills/skill_base.h"
#include "engine/core/device.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "foundation/model/my.h"
#include "foundation/model/unit.h"
#include "foundation/model/user.h"
#include "wiring/game.h"

namespace kv {
namespace {

constexpr int kFramesPerSecond = 45;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
// 81,000 frames, or 30 minutes of game time, after which a match is stopped without a winner.
constexpr int kMaxFrames = 30 * 60 * kFramesPerSecond;
constexpr int kMaxFramesBeforeStart = 30 * kFramesPerSecond;
constexpr int kHeroKinds = 20;
// Past the rookie bonus, which would double Blue's heroes.
constexpr int kPlayerTrophies = 1000;

// Deals distinct heroes by a partial shuffle: each slot swaps in a code from those not yet dealt.
// If slot 0 draws index 7, it gets code 8, and code 1 moves to index 7, where a later slot can
// still draw it.
void DrawRoster(MatchReport& report) {
  std::array<int, kHeroKinds> codes;
  std::iota(codes.begin(), codes.end(), 1);
  Random random(report.seed);

  Info::Game& game = Info::Game::Singleton();
  game.mode = Info::Game::Mode::MOBA;
  game.SetPlayers();
  Info::My::Singleton().trophy = kPlayerTrophies;
  for (int slot = 0; slot < std::ssize(report.heroes); ++slot) {
    std::swap(codes[slot], codes[random.Range(slot, kHeroKinds)]);
    report.heroes[slot] = codes[slot];
    game.players[slot]->hero = Info::Unit::Make(codes[slot]);
  }
  GameManager::InitRandom(static_cast<int>(report.seed));
}

// False both before the match starts and after it ends, so one test serves the wait in PlayMatch
// and the loop in PlayOut.
bool IsUnderWay() { return GameWorld::Singleton() && GameWorld::Singleton()->gameStart; }

// The callbacks keep references into the report, so it must stay in place while skills can fire.
// PlayMatch declares the report before the game, which is therefore destroyed first.
void CountCasts(GameWorld& world, MatchReport& report) {
  for (int slot = 0; slot < std::ssize(report.heroes); ++slot) {
    for (int skill = 1; int& casts : report.casts[slot]) {
      SkillBase* active = world.GetHero(slot)->combat->GetSkill(skill++);
      if (active) active->AddStartCallback([&casts] { ++casts; });
    }
  }
}

// Looks once a second for units that have a move order and get nowhere.
class StallWatch {
 public:
  // A spot keeps the place where a stall began, not the last one seen, so slow progress adds up: a
  // unit that drifts 0.2 a second in a straight line is 0.6 away at the third look and starts
  // afresh. A unit with no wish to move is reset at each look and adds nothing.
  void Look(const GameWorld& world) {
    constexpr float kSameSpot = 0.5f;
    for (const GamePlayTeamInfo& team : world.teamInfo) {
      for (const UnitEntity* unit : team.unitList) {
        const VexUnitBaseAI* agent = unit->AI()->UnitAI();
        Spot& spot = spots[unit];
        const bool wantsToMove = unit->isAlive && unit->IsActivated() && agent && agent->isMoving;
        if (!wantsToMove || Distance(spot.position, unit->Position()) > kSameSpot) {
          spot = {unit->Position(), world.gameTime};
        }
        longest = std::max(longest, world.gameTime - spot.since);
      }
    }
  }

  float longest = 0;

 private:
  struct Spot {
    // Infinitely far from anywhere, so the first look at a unit records its real position and
    // time.
    Vec3 position{kInfinity};
    float since = 0;
  };
  std::unordered_map<const UnitEntity*, Spot> spots;
};

void ReadOutcome(GameWorld& world, MatchReport& report) {
  if (!world.gameStart) report.winner = world.winner;
  report.gameSeconds = world.gameTime;
  for (const Team side : kPlayingTeams) {
    const GamePlayTeamInfo& team = world.GetTeamInfoByForce(side);
    report.kills[IndexOf(side)] = team.killCount;
    report.towersLost[IndexOf(side)] =
        static_cast<int>(VexTerrainMap::kTowerCount - team.towerList.size());
    for (const UnitEntity* hero : team.heroList) report.recalls += hero->Achievement()->recall;
  }
}

void PlayOut(Game& game, MatchReport& report) {
  using Clock = std::chrono::steady_clock;
  GameWorld& world = *GameWorld::Singleton();
  GamePlayScene::Player()->AI()->SetAIType(VexComponent_AI::AIType::Hero, true);
  CountCasts(world, report);

  StallWatch stalls;
  std::vector<float> frameMicroseconds;
  for (; IsUnderWay() && report.frames < kMaxFrames; ++report.frames) {
    const Clock::time_point start = Clock::now();
    game.Step(kFrameSeconds);
    frameMicroseconds.push_back(
        std::chrono::duration<float, std::micro>(Clock::now() - start).count());
    if (report.frames % kFramesPerSecond == 0) stalls.Look(world);
  }
  ReadOutcome(world, report);
  report.longestStall = stalls.longest;

  // PlayMatch checked IsUnderWay just before, so the loop has run and there is an element to point
  // at. For 200 frames this is index 198; nth_element puts there the value that a full sort would.
  const auto percentile = frameMicroseconds.begin() + std::ssize(frameMicroseconds) * 99 / 100;
  std::ranges::nth_element(frameMicroseconds, percentile);
  report.frameMicrosecondsP99 = *percentile;
}

// Keeps three decimals, so 1.23456 becomes 1.235 and floats widened to double lose their stray
// digits.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

}  // namespace

MatchReport PlayMatch(uint32_t seed) {
  MatchReport report{.seed = seed};
  const std::clock_t cpuStart = std::clock();
  const ErrorWatch startWatch;  // Game::Start logs why it fails.
  const std::unique_ptr<Game> game = Game::Start({});
  if (game) game->PrepareWithoutTitle();
  if (game && !Runtime::IsQuitting()) {
    DrawRoster(report);
    game->OpenScene("Arena");
    while (!IsUnderWay() && !Runtime::IsQuitting() && Time::FrameCount() < kMaxFramesBeforeStart) {
      game->Step(kFrameSeconds);
    }
    if (IsUnderWay() && GamePlayScene::Player()) PlayOut(*game, report);
  }
  if (game) {
    report.failure = Runtime::FailReason();
  } else {
    // The caller tests failure for emptiness, so a game that did not start needs some text even if
    // nothing was logged.
    report.failure = startWatch.First().empty() ? "The game cannot start" : startWatch.First();
  }
  report.errors = Log::ErrorCount();
  report.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  report.residentMegabytes = Device::ResidentMegabytes();
  return report;
}

std::string MatchReport::ToJson(bool withDetails) const {
  Json line = {{"seed", seed},
               {"heroes", heroes},
               {"winner", winner ? Json(NameOf(*winner)) : Json()},
               {"kills", kills},
               {"game_seconds", Rounded(gameSeconds)},
               {"frames", frames},
               {"cpu_seconds", Rounded(cpuSeconds)},
               {"frame_us_p99", Rounded(frameMicrosecondsP99)},
               {"errors", errors},
               {"rss_mb", Rounded(residentMegabytes)}};
  if (withDetails) {
    line["casts"] = casts;
    line["towers_lost"] = towersLost;
    line["recalls"] = recalls;
    line["longest_stall_seconds"] = Rounded(longestStall);
  }
  return line.dump();
}

}  // namespace kv

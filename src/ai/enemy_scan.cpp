/*
 * Picks a target for a unit by running over its enemies and keeping the nearest that passes a
 * filter. Candidates are offered one by one to a Best, and the scans differ in which enemies they
 * visit and what they let through. A scan returns null when nobody qualifies, and on a tie the
 * first one visited wins.
 */
#include "ai/enemy_scan.h"

#include "battle/world/component_fog.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/unit_range.h"
#include "combat/basis_buff.h"
#include "combat/buffs/buff.h"

namespace kv::EnemyScan {
namespace {

// A candidate must measure less than these to be chosen at all.
constexpr float kFar = 9999;
// Measures are squared distances, so this reaches about 316 units and kFar about 100.
constexpr float kVeryFar = 99999;

struct Best {
  float measure;
  UnitEntity* unit = nullptr;

  // The costly test is put off until the candidate would win.
  void Offer(UnitEntity& candidate, float candidateMeasure, auto qualifies) {
    if (candidateMeasure < measure && qualifies(candidate)) *this = {candidateMeasure, &candidate};
  }

  void OfferInRange(const UnitEntity& seeker, UnitEntity& candidate, float range, auto qualifies) {
    if (!candidate.IsActivated() || !candidate.isAlive || candidate.IsNeutral()) return;
    const float candidateMeasure = VexUtility::GetDistance(seeker, candidate);
    // GetDistance is compared as a square, hence range * range: a range of 7 admits measures up to
    // 49.
    if (candidateMeasure <= range * range) Offer(candidate, candidateMeasure, qualifies);
  }
};

bool IsInvincible(const UnitEntity& unit) {
  return unit.basicBuff->IsBuffActive(BasisBuffDefine::Type::Invincible);
}

// Fog counts only for candidates that have it; a unit without a fog component passes that test.
bool IsExposedTo(const UnitEntity& seeker, const UnitEntity& candidate) {
  return !IsInvincible(candidate) &&
         !candidate.basicBuff->IsBuffActive(BasisBuffDefine::Type::Hide) && !candidate.isHideBush &&
         (!candidate.Fog() || candidate.Fog()->IsVisible(seeker.force));
}

auto FairGameFor(const UnitEntity& seeker) {
  return [&seeker](const UnitEntity& candidate) {
    return IsExposedTo(seeker, candidate) && CanBePursued(candidate);
  };
}

UnitEntity* NearestOfOpposingSide(const UnitEntity& unit, float range, auto qualifies) {
  Best best{kFar};
  for (UnitEntity* candidate : unit.EnemyInfo().unitList)
    best.OfferInRange(unit, *candidate, range, qualifies);
  return best.unit;
}

}  // namespace

UnitEntity* GetAll(const UnitEntity& unit, float range) {
  Best best{kVeryFar};
  unit.ForEachEnemy(
      [&](UnitEntity& candidate) { best.OfferInRange(unit, candidate, range, FairGameFor(unit)); });
  return best.unit;
}

// Heroes and others compete apart, so a minion at the edge of the range is chosen over a hero next
// to the unit.
UnitEntity* GetHeroLast(const UnitEntity& unit, float range) {
  Best hero{kFar};
  Best other{kFar};
  unit.ForEachEnemy([&](UnitEntity& candidate) {
    (candidate.IsHero() ? hero : other).OfferInRange(unit, candidate, range, FairGameFor(unit));
  });
  return other.unit ? other.unit : hero.unit;
}

// The filter does not ask about fog, so the result may be an enemy that the unit's side cannot
// see.
UnitEntity* GetExceptMonster(const UnitEntity& unit, float range) {
  return NearestOfOpposingSide(unit, range, [](const UnitEntity& candidate) {
    return !IsInvincible(candidate) && !candidate.isHideBush;
  });
}

UnitEntity* GetStructureOnly(const UnitEntity& unit, float range) {
  return NearestOfOpposingSide(unit, range, [](const UnitEntity& candidate) {
    return candidate.IsStructure() && !IsInvincible(candidate);
  });
}

UnitEntity* GetNearest(const UnitEntity& unit) {
  const GamePlayTeamInfo& playersSide = GameWorld::Singleton()->TeamInfo();
  const auto qualifies = [&](const UnitEntity& candidate) {
    // Offer skips the checks that OfferInRange makes, so activation and life are tested here. No
    // range is given, but the candidate must pass IsScreenView.
    return candidate.IsActivated() && !candidate.IsDead() &&
           playersSide.IsAbleToAttack(&candidate) && IsExposedTo(unit, candidate) &&
           candidate.IsScreenView();
  };
  Best best{kVeryFar};
  unit.ForEachEnemy([&](UnitEntity& candidate) {
    best.Offer(candidate, SqrDistance(unit.Position(), candidate.Position()), qualifies);
  });
  return best.unit;
}

// This Hide is separate from the one in basicBuff, which IsExposedTo checks; FairGameFor needs
// both tests to pass.
bool CanBePursued(const UnitEntity& target) {
  return !target.isInSantuaryArea && !target.buff->IsBuffActive(BuffDefine::Code::Hide);
}

}  // namespace kv::EnemyScan

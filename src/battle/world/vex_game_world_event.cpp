/*
 * Turns a death into its consequences. Die runs the steps for the victim's type, then the unit's
 * own death, then the sharing of experience, which can raise levels. Credit and experience are
 * separate: credit goes to a hero killer or, for a neutral monster, to the hero who summoned the
 * killer, while experience goes to heroes of the killer's side. A fallen tower can open the
 * attackers' next tier, and a fallen citadel gives the other side the victory.
 */
#include "battle/world/vex_game_world_event.h"

#include "battle/presentation/sound_container.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_component_achievement.h"
#include "combat/look.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/tables/build_option_define.h"
#include "foundation/util/vex_utility.h"

namespace kv::VexGameWorldEvent {
namespace {

// Compared with a squared distance, so the range is 5 units, and a hero at exactly 5 is left out.
constexpr float kSqrShareRange = 25;
// What each sharer adds to the reward, once there are two or more.
constexpr float kShareBonus = 0.2f;
// The boss, whose death credits nobody.
constexpr int kZeridovCode = 500;

constexpr float kHeroDeathEffectSeconds = 2;
constexpr float kTowerExplosionSeconds = 4;
constexpr float kExplosionTowardsCamera = 0.5f;
constexpr float kCoinEffectSeconds = 1;
constexpr float kChallengeEffectSeconds = 2;

constexpr std::string_view kTierSkipped = "공격 가능한 단계보다 더 높은 단계의 구조물을 파괴함!";

void CreditKill(const UnitEntity& victim, UnitEntity* killer) {
  if (killer && killer->IsHero()) killer->Achievement()->Kill(victim);
}

// False for a null killer, so a true result lets the caller use the killer without a null check of
// its own.
bool SkippedTier(const UnitEntity& structure, const UnitEntity* killer) {
  return killer && !killer->TeamInfo().IsAbleToAttack(&structure);
}

void DieEntity_Hero(UnitEntity& victim, UnitEntity* killer) {
  Look::Shared("champDie").At(victim.Position()).Play(kHeroDeathEffectSeconds);
  victim.Achievement()->Death(killer);
}

void DieNeutralMonster(const UnitEntity& victim, UnitEntity* killer) {
  // Skips the credit alone; Die still goes on to share the experience.
  if (victim.code == kZeridovCode) return;
  const bool isSummonedByHero = killer && killer->summoner && killer->summoner->IsHero();
  CreditKill(victim, isSummonedByHero ? killer->Summoner() : killer);
}

void DieEntity_Turret(UnitEntity& victim, UnitEntity* killer) {
  if (VexUtility::IsPositionVisibleToCamera(victim.Hitted().Position())) {
    Look::Shared(fmt::format("TurretExplosion_{}", NameOf(victim.force)))
        .On(victim.GetSocketOrRoot("Socket_Attack"), kExplosionTowardsCamera)
        .Play(kTowerExplosionSeconds);
    SoundContainer::PlaySound("Tower_Destruction", &victim);
  }
  CreditKill(victim, killer);
  if (SkippedTier(victim, killer) && BuildOptionDefine::useDebugLog) {
    Log::Error("{}{}<{}", kTierSkipped, killer->TeamInfo().destructableTier,
               victim.destructableTier);
  }

  // Whoever struck the blow: were it left to the killer's side, a side that lost its towers to its
  // own tempted units would keep an invincible citadel.
  GamePlayTeamInfo& attackers = victim.EnemyInfo();
  // Raised only on equality, so a tier opens once: with the attackers at 1, the first tier 1 tower
  // to fall makes it 2, and a second tier 1 tower leaves it at 2.
  if (attackers.destructableTier == victim.destructableTier) ++attackers.destructableTier;
  std::erase(victim.TeamInfo().towerList, &victim);
  GameWorld::Singleton()->UpdateDestructable();
}

void DieEntity_Citadel(const UnitEntity& victim, UnitEntity* killer) {
  if (BuildOptionDefine::useDebugLog) {
    Log::Info("시타델이터졌다");
    if (SkippedTier(victim, killer)) Log::Warning("{}", kTierSkipped);
  }
  CreditKill(victim, killer);
  // Called while the citadel's own death and the experience reward in Die are still to come.
  Victory(victim.GetEnemyForce());
}

void DieEntity(UnitEntity& victim, UnitEntity* killer) {
  // A clone brings no credit, effect or tier change, but Die still runs its death and shares its
  // experience.
  if (victim.isClone) return;
  switch (victim.type) {
    case EntityObject::Type::Hero: return DieEntity_Hero(victim, killer);
    case EntityObject::Type::Monster: return DieNeutralMonster(victim, killer);
    case EntityObject::Type::Minion: return CreditKill(victim, killer);
    case EntityObject::Type::Base: return DieEntity_Citadel(victim, killer);
    case EntityObject::Type::Tower: return DieEntity_Turret(victim, killer);
    default: return;
  }
}

void ShowChallengeEffect(const UnitEntity& target, std::string_view prize, std::string_view spark) {
  Look::Shared(prize).On(target.Center()).Play(kChallengeEffectSeconds);
  Look::Shared(spark).On(target.Top()).Play(kChallengeEffectSeconds);
}

}  // namespace

void Die(UnitEntity& victim, UnitEntity* killer) {
  // A repeated call for a dead unit stops here, so one death is not credited or rewarded twice.
  if (!victim.isAlive) return;
  DieEntity(victim, killer);
  victim.Die(killer);
  RewardForKill(victim, killer);
}

void RewardForKill(const UnitEntity& victim, UnitEntity* killer) {
  if (!killer) return;
  // Must precede the sharing: the lambda below captures killer by reference, so it is the summoner
  // who is spared the distance test.
  if (killer->summoner) killer = killer->summoner;

  const std::vector<UnitEntity*>& heroes = killer->TeamInfo().heroList;
  const auto shares = [&](const UnitEntity* hero) {
    return !hero->IsDead() &&
           (hero == killer || SqrDistance(hero->Position(), victim.Position()) < kSqrShareRange);
  };
  const int sharerCount = static_cast<int>(std::ranges::count_if(heroes, shares));
  if (sharerCount == 0) return;

  int exp = victim.RewardExp();
  if (sharerCount > 1) {
    // With 100 experience, two sharers make it 100 + 100 * 0.2 * 2 = 140, or 70 each; three make
    // it 160, or 53 each, as the integer division drops the remainder. A lone hero gets the plain
    // 100.
    exp += ToInt(static_cast<float>(exp) * kShareBonus * static_cast<float>(sharerCount));
  }
  for (UnitEntity* hero : heroes) {
    if (shares(hero)) RewardExperience(*hero, exp / sharerCount);
  }
}

void RewardExperience(UnitEntity& target, int exp) {
  // Added even to a dead hero, who gains no level now but keeps the experience for a later call.
  target.exp += exp;
  LevelUp(target);
}

void LevelUp(UnitEntity& target) {
  if (!target.IsHero() || !target.isAlive) return;
  while (target.IsLevelup()) target.LevelUp();
}

// Goes by level alone, without the hero, life and experience checks of the other overload; a level
// already reached changes nothing.
void LevelUp(UnitEntity& target, int nowLevel) {
  while (target.level < nowLevel && !target.IsMaxLevel()) target.LevelUp();
}

void CoinRewardEffect(UnitEntity* target) {
  if (!target) {
    if (BuildOptionDefine::useDebugLog) Log::Info("DisplayEffect_AcquireCoin - Target is NULL!");
    return;
  }
  if (target->IsStructure()) return;
  Look::Shared("Coin").On(target->Top()).Play(kCoinEffectSeconds);
  SoundContainer::PlaySound("CoinSound", target);
}

void CoinRewardlabelAni(int money) {
  const UnitEntity* player = GamePlayScene::Player();
  if (!player) return;
  const EffectHandle effect = Look::Shared("CoinLabel").On(player->Top()).Play(kCoinEffectSeconds);
  if (!effect) return;
  // Without a label at this path the effect still plays, but the amount is not written.
  if (Text* label = effect->meshEffect->Object().FindComponent<Text>("Panel/Label")) {
    label->SetText(std::to_string(money));
  }
}

void ChallengeCoinEffect(const UnitEntity& target) {
  ShowChallengeEffect(target, "GoldDungeon_Gold_Fx", "GoldDungeon_Spark_Fx");
}

void ChallengeStoneEffect(const UnitEntity& target) {
  ShowChallengeEffect(target, "UpstoneDungeon_Upstone_Fx", "UpstoneDungeon_Spark_Fx");
}

}  // namespace kv::VexGameWorldEvent

// What a death means for the match: credit, experience, opened structures and victory.
#pragma once

#include "battle/world/team.h"

namespace kv {
class UnitEntity;
}

namespace kv::VexGameWorldEvent {

enum class ResultMainType { Lose = -1, DontCount, Win };
enum class ResultSubType { Normal, Disconnect, Surrender, Cheat };

// The one way a unit dies. The killer may be null; a unit that is not alive is left alone.
void Die(UnitEntity& victim, UnitEntity* killer);

// Shares the victim's worth among the killer and the heroes of its side who stood near.
void RewardForKill(const UnitEntity& victim, UnitEntity* killer);
void RewardExperience(UnitEntity& target, int exp);
// Gives a living hero every level that its experience has earned.
void LevelUp(UnitEntity& target);
void LevelUp(UnitEntity& target, int nowLevel);

// Ends a running match: the closing scene, the result and the server's rewards.
void Victory(Team team);
void SendResultServer();

void CoinRewardEffect(UnitEntity* target);
void CoinRewardlabelAni(int money);
void ChallengeCoinEffect(const UnitEntity& target);
void ChallengeStoneEffect(const UnitEntity& target);

// Hooks for rules that no game mode has.
inline void DieZeridov() {}
inline void RewardInPlayMoney(UnitEntity& /*victim*/, UnitEntity& /*rewardTarget*/, int /*gold*/) {}
inline void ConsoleEnemyLevelUp() {}
inline void ResetMySkill() {}

}  // namespace kv::VexGameWorldEvent

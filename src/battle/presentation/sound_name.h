// The names of sounds, which are also their files under "Sounds/". One that nothing plays yet has
// its own name for a value, and no file.
#pragma once

#include <string_view>

namespace kv::SoundName {

using Name = std::string_view;

namespace BGM {
// CreateNewSound puts "Sounds/" before the value, so this one loads "Sounds/BGM_Lobby".
inline constexpr Name Lobby = "BGM_Lobby";
// A Name views a literal, which lasts for the whole run, so it can be stored without a copy.
inline constexpr Name Battle = "BGM_Battle";
}  // namespace BGM

namespace Effect {
// PlayButtonSound plays this one. Only the value reaches the loader: the constant can be renamed
// freely, but a new value means another file.
inline constexpr Name ButtonTouch = "Btn_basic";
inline constexpr Name SlideOpen = "SlideOpen";
inline constexpr Name SlideClose = "SlideClose";
inline constexpr Name Sell = "Sell";
inline constexpr Name HeroSpawn = "HeroSpawn";
inline constexpr Name RoundStart = "RoundStart";
inline constexpr Name SelectCard = "SelectCard";
inline constexpr Name SummonItem = "SummonItem";
// Not the same sound as Game::Victory, whose value is "Victory": each value has its own clip and
// its own wrappers in the pool.
inline constexpr Name StageVictory = "StageVictory";
inline constexpr Name StageDefeat = "StageDefeat";
inline constexpr Name SkillReady1 = "SkillReady1";
inline constexpr Name SkillReady2 = "SkillReady2";
inline constexpr Name SkillReady3 = "SkillReady3";
inline constexpr Name ElementalReady = "ElementalReady";
inline constexpr Name BossWarning = "BossWarning";
inline constexpr Name LastHit = "LastHit";
inline constexpr Name EXPGage = "EXPGage";
inline constexpr Name GetItem = "GetItem";
inline constexpr Name Alarm = "Alarm";
// The numbers run 1, 3, 4, 6, so these names can't be built by counting.
inline constexpr Name Reward1 = "Reward1";
inline constexpr Name Reward3 = "Reward3";
inline constexpr Name Reward4 = "Reward4";
inline constexpr Name Reward6 = "Reward6";
}  // namespace Effect

namespace Game {
inline constexpr Name Defeat = "Defeat";
inline constexpr Name Victory = "Victory";
inline constexpr Name Coin = "CoinSound";
}  // namespace Game

namespace Game::Tower {
// The namespaces group the constants in code only. The path is "Sounds/Tower_Destruction", with no
// folder for Game or Tower.
inline constexpr Name Destruction = "Tower_Destruction";
}  // namespace Game::Tower

namespace Lobby::Main {
// When no clip loads for a name, PlaySound returns null, so a caller that uses the result must
// check it.
inline constexpr Name UserLevelup = "UserLevelup";
inline constexpr Name SceneChange = "SceneChange";
inline constexpr Name ContentOpen = "ContentOpen";
inline constexpr Name ContentUnlock = "ContentUnlock";
inline constexpr Name HelpPage = "HelpPage";
}  // namespace Lobby::Main

namespace Lobby::WorldMap {
inline constexpr Name HeroEquip = "HeroEquip";
inline constexpr Name ChapterReward = "ChapterReward";
inline constexpr Name BtnBattleStart = "BtnBattleStart";
}  // namespace Lobby::WorldMap

namespace Lobby::Shop {
// The pool's keys are one flat set: another constant with the value "Buy", in whatever namespace,
// would share this one's clip and wrappers.
inline constexpr Name Buy = "Buy";
}  // namespace Lobby::Shop

namespace Lobby::Summon {
inline constexpr Name SummonIdle = "SummonIdle";
inline constexpr Name SummonReady = "SummonReady";
inline constexpr Name Summon1 = "Summon1";
inline constexpr Name Summon2 = "Summon2";
inline constexpr Name Summon3 = "Summon3";
inline constexpr Name SummonEff1 = "SummonEff1";
inline constexpr Name SummonEff2 = "SummonEff2";
inline constexpr Name SummonEff3 = "SummonEff3";
}  // namespace Lobby::Summon

namespace Lobby::Factory {
inline constexpr Name FactoryCraft = "FactoryCraft";
// The pool compares names letter by letter, so a literal spelled in another way would ask for
// another clip. Use the constant in calls.
inline constexpr Name FactoryDiassemble1 = "FactoryDiassemble1";
inline constexpr Name FactoryDiassemble2 = "FactoryDiassemble2";
inline constexpr Name FactoryStrengthen = "FactoryStrengthen";
inline constexpr Name FactoryStrengthen_Success = "FactoryStrengthen_Success";
inline constexpr Name FactoryStrengthen_Fail = "FactoryStrengthen_Fail";
inline constexpr Name FactoryOptionChange1 = "FactoryOptionChange1";
inline constexpr Name FactoryOptionChange2 = "FactoryOptionChange2";
}  // namespace Lobby::Factory

namespace Lobby::Hero {
inline constexpr Name SelectHero = "SelectHero";
inline constexpr Name SelectMaterial = "SelectMaterial";
inline constexpr Name BtnLevelup = "BtnLevelup";
inline constexpr Name HeroUpgradeDirection = "HeroUpgradeDirection";
inline constexpr Name HeroUpgrade = "HeroUpgrade";
inline constexpr Name HeroUpgradeStar = "HeroUpgradeStar";
inline constexpr Name HeroUpgradeSkill = "HeroUpgradeSkill";
inline constexpr Name ClassLevelup_Progress = "ClassLevelup_Progress";
inline constexpr Name ClassLevelup_Reward = "ClassLevelup_Reward";
inline constexpr Name ClassStart = "ClassStart";
inline constexpr Name ClassSuccess = "ClassSuccess";
inline constexpr Name ClassFail = "ClassFail";
}  // namespace Lobby::Hero

namespace Lobby::Inventory {}

namespace Lobby::Crystal {
inline constexpr Name CrystalSweep = "CrystalSweep";
}  // namespace Lobby::Crystal

}  // namespace kv::SoundName

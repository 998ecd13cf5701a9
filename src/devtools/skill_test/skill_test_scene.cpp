/*
 * Runs a sandbox battle in which a developer picks a hero, spawns minions on either side and
 * applies effects by button. OnCreated empties the match data before the world is built, and
 * OnFirstFrame fills the unit list and restores the saved codes. Each spawn goes through
 * MakeRecord, which reads the grade and level toggles at that moment, and unitEntity holds the
 * picked hero. The handlers that act on units do nothing while there is no world, as between a
 * reset and the reload.
 */
#include "devtools/skill_test/skill_test_scene.h"

#include "ai/vex_component_ai.h"
#include "app/game_manager.h"
#include "battle/presentation/effects/effect_container.h"
#include "battle/presentation/hud/info_ui.h"
#include "battle/presentation/input_manager.h"
#include "battle/world/battle_teardown.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/match/vex_game_mission_base.h"
#include "battle/world/unit_entity.h"
#include "combat/affect.h"
#include "combat/buffs/buff.h"
#include "combat/buffs/control_effects.h"
#include "combat/buffs/forced_moves.h"
#include "combat/buffs/stat_changes.h"
#include "combat/combat.h"
#include "combat/skills/skill_base.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "foundation/data/unit.h"
#include "foundation/tables/text_parsing.h"

namespace kv {
namespace {

constexpr const char* kLatestUnitSetting = "SkillTestLatestUnit";
constexpr const char* kAllyCodeSetting = "SkillTestAllyCode";
constexpr const char* kEnemyCodeSetting = "SkillTestEnemyCode";
constexpr const char* kProbeSound = "Sounds/Robin_SpecialSkill";

constexpr int kAmplifiedGrade = 5;
constexpr float kTestCoolSeconds = 1;
constexpr float kControlSeconds = 10;
constexpr float kAttackSpeedSeconds = 5;
constexpr float kTestDamage = 10000;
constexpr float kReloadSeconds = 0.5f;

constexpr float kFacingEast = 90;
// The hero spawns at x 0, with allies 5 units to one side and enemies 10 to the other. Enemies get
// the negative yaw, -90 against 90, so the sides are turned opposite ways.
constexpr float kAllyX = -5;
constexpr float kEnemyX = 10;

constexpr float kFirstCameraYaw = 30;
struct CameraPose {
  Vec3 position;
  Vec3 rotation;
  float fieldOfView;
};
constexpr CameraPose kHighView{{-6, 15, -13.5f}, {43, 30, 0}, 30};
constexpr CameraPose kLowView{{-15.6f, 6.1f, -12.5f}, {11.143f, 58.619f, -0.089f}, 20};

Placement OnLane(float x, float yaw) { return {{x, 0, 0}, Euler(0, yaw, 0)}; }

// The side's list also keeps the dead and the pooled. Empty when there is no battle.
std::vector<UnitEntity*> LivingBlueUnits() {
  if (!GameWorld::Singleton()) return {};
  // A copy, so that the erase leaves the side's own list alone and a caller's walk is not
  // disturbed when a hit changes that list.
  std::vector<UnitEntity*> units = GameWorld::Singleton()->GetAllyList(Team::Blue);
  std::erase_if(units, [](const UnitEntity* unit) { return !unit->IsAlive(); });
  return units;
}

// Taken by list order among the living, so it need not be the picked hero.
UnitEntity* FirstBlue() {
  const std::vector<UnitEntity*> units = LivingBlueUnits();
  return units.empty() ? nullptr : units.front();
}

// Back into the pool, with no death and no return.
void Dismiss(UnitEntity& hero) {
  hero.Stun();
  hero.buff->RemoveAllBuff();
  hero.combat->SetCurrentLifePoint(0);
  hero.infoUI->Hide();
  hero.respawnTimer = 0;
  // Erased by address. A hero who is not in the list leaves it unchanged.
  std::erase(hero.TeamInfo().lastDyingHeroList, &hero);
  // Comes last, as the steps above work on a hero that is still active.
  hero.Deactivate();
}

void ShortenCoolTimes(const UnitEntity& hero) {
  for (const int skillNum : {1, 2}) {
    // Skill numbers rise from 1, so the first one beyond the count ends the walk: a hero with one
    // active skill stops at 2.
    if (skillNum > hero.combat->ActiveSkillCount()) return;
    if (SkillBase* skill = hero.combat->GetSkill(skillNum)) {
      skill->remainingCoolTime = 0;
      // Clearing the remaining time frees the skill now; this shortens the waits after later uses
      // to one second.
      skill->coolTime = kTestCoolSeconds;
    }
  }
}

}  // namespace

KV_COMPONENT(SkillTestScene);

void SkillTestScene::Describe(Fields& fields) {
  fields.Reference("unitSlotObj", unitSlotObj);
  fields.Reference("skillTimeText", skillTimeText);
  fields.Reference("txtEnemyAI", txtEnemyAI);
  fields.Reference("skillPause", skillPause);
  fields.Reference("amplified", amplified);
  fields.Reference("maxLevel", maxLevel);
  fields.Reference("cameraViewToggle", cameraViewToggle);
  fields.Handler("SetAllyCode", &SkillTestScene::SetAllyCode);
  fields.Handler("SetEnemyCode", &SkillTestScene::SetEnemyCode);
  fields.Handler("OnClickLatestUnit", &SkillTestScene::OnClickLatestUnit);
  fields.Handler("SpawnEnemy", &SkillTestScene::SpawnEnemy);
  fields.Handler("SpawnAlly", &SkillTestScene::SpawnAlly);
  fields.Handler("OnClickTempt", &SkillTestScene::OnClickTempt);
  fields.Handler("OnClickFear", &SkillTestScene::OnClickFear);
  fields.Handler("OnClickSilence", &SkillTestScene::OnClickSilence);
  fields.Handler("OnClickStun", &SkillTestScene::OnClickStun);
  fields.Handler("OnClickAttackSpeed", &SkillTestScene::OnClickAttackSpeed);
  fields.Handler("OnClickdamage10000", &SkillTestScene::OnClickdamage10000);
  fields.Handler("OnClickPause", &SkillTestScene::OnClickPause);
  fields.Handler("OnClickAI", &SkillTestScene::OnClickAI);
  fields.Handler("OnButtonDown", &SkillTestScene::OnButtonDown);
  fields.Handler("OnClickSkill", &SkillTestScene::OnClickSkill);
  fields.Handler("OnClickReset", &SkillTestScene::OnClickReset);
}

// The world is built in the first frame, and must find no match to play and nobody to place.
void SkillTestScene::OnCreated() {
  Info::Game& game = Info::Game::Singleton();
  game.mode = Info::Game::Mode::None;
  std::ranges::fill(game.players, nullptr);
  // The scene must contain a Canvas, a UnitList beneath it and Viewport/Content inside that.
  // FillUnitList and RestoreCodes rely on both pointers.
  canvasRoot = Scene::FindAnywhere("Canvas");
  unitListContent = canvasRoot->FindDescendant("UnitList")->Find("Viewport/Content");
}

void SkillTestScene::OnFirstFrame() {
  // Logs the path when the clip loads and an empty text when it does not, which makes the line a
  // small trial of resource loading.
  Log::Info("sound {}", Resources::Load<AudioClip>(kProbeSound) ? kProbeSound : "");
  GameManager::Singleton().Init();
  InputManager::SetBaseEscape(nullptr);  // There is no lobby to go back to.
  FillUnitList();
  RestoreCodes();
  ShowEnemyAI();
  cameraViewToggle->onValueChanged.Add(this, [this](bool isOn) { OnClickChangeCameraView(isOn); });
  EffectContainer::Singleton().PreLoadEffect("Public");
}

void SkillTestScene::FillUnitList() {
  const std::vector<std::string> labels = Data::Unit::GetNamesKorean();
  const std::vector<int> codes = Data::Unit::GetCodes();
  // Entry 0 is passed over, so the captions count from 1. The two lists are read in step: an index
  // must mean the same unit in both.
  for (size_t index = 1; index < labels.size(); ++index) {
    GameObject* slot = Instantiate(*unitSlotObj, unitListContent);
    slot->SetName(labels[index]);
    slot->FindComponent<Text>("Text")->SetText(fmt::format("{}. {}", index, labels[index]));
    Toggle* toggle = slot->GetComponent<Toggle>();
    toggle->SetGroup(unitListContent->GetComponent<ToggleGroup>());
    // The code is captured by value, because the index is gone by the time the toggle changes.
    toggle->onValueChanged.Add(
        this, [this, code = codes[index]](bool isOn) { OnChangeNameList(isOn, code); });
    // Shown only once its name, caption, group and listener are in place.
    slot->SetActive(true);
  }
}

void SkillTestScene::RestoreCodes() {
  SetAllyCode(Settings::GetText(kAllyCodeSetting));
  SetEnemyCode(Settings::GetText(kEnemyCodeSetting));
  // The fields are filled from the parsed codes, not from the saved texts, so they show what a
  // spawn will use.
  canvasRoot->FindDescendant("AllyCode")->GetComponent<InputField>()->SetText(AllyCode());
  canvasRoot->FindDescendant("EnemyCode")->GetComponent<InputField>()->SetText(EnemyCode());
}

void SkillTestScene::SetAllyCode(std::string text) {
  // A text that is no number, such as "abc", keeps the former code.
  allyCode = TextParsing::ParseNumber<int>(text).value_or(allyCode);
}

void SkillTestScene::SetEnemyCode(std::string text) {
  enemyCode = TextParsing::ParseNumber<int>(text).value_or(enemyCode);
}

void SkillTestScene::OnFrame() {
  // Waits for the world and then runs once, as PlaceCamera sets the flag.
  if (!initScene && GameWorld::Singleton()) PlaceCamera();
  // The skill is held weakly. When it is gone, the text keeps the last time shown.
  if (const auto skill = testSkill.lock()) skillTimeText->SetText(ToText(skill->elapsedTime));
}

void SkillTestScene::PlaceCamera() {
  const GamePlayScene& scene = *GamePlayScene::Singleton();
  Transform& camera = Camera::Main()->GetTransform();
  camera.SetPosition({scene.startPos + scene.cameraOffX, scene.cameraY, scene.cameraZ});
  camera.SetEulerAngles({scene.cameraRot, kFirstCameraYaw, 0});
  initScene = true;
}

void SkillTestScene::OnClickChangeCameraView(bool isOn) {
  const CameraPose& view = isOn ? kLowView : kHighView;
  Camera& camera = *Camera::Main();
  camera.GetTransform().SetPosition(view.position);
  camera.GetTransform().SetEulerAngles(view.rotation);
  camera.fieldOfView = view.fieldOfView;
}

void SkillTestScene::OnChangeNameList(bool isOn, int code) {
  const Toggle* active = unitListContent->GetComponent<ToggleGroup>()->ActiveToggle();
  // A slot that is switched off reports here too, but only one that is switched on changes the
  // unit.
  if (isOn && active) {
    Log::Info("SelectUnit {}", active->Object().Name());
    ChangeUnit(code);
  }
  Log::Info("OnChangenameList {} / {}", ToText(isOn), code);
}

void SkillTestScene::OnClickLatestUnit() {
  if (Settings::Has(kLatestUnitSetting)) ChangeUnit(Settings::GetInt(kLatestUnitSetting));
}

std::shared_ptr<Info::Unit> SkillTestScene::MakeRecord(int code) const {
  // A typed code may name no unit. The null record then stops the callers before they save a
  // setting or spawn anything.
  if (!Data::Unit::list[code]) return nullptr;
  auto record = Info::Unit::Make(code, amplified->IsOn() ? kAmplifiedGrade : 1);
  record->level = maxLevel->IsOn() ? record->MaxLevel() : 1;
  // Follows the grade and the level, so that the status can be worked out from both.
  record->SetStatus();
  return record;
}

// Replaces the picked hero. The record is made first, so a code without a unit leaves the present
// hero in play and the remembered code unchanged.
void SkillTestScene::ChangeUnit(int code) {
  GameWorld* world = GameWorld::Singleton();
  const std::shared_ptr<Info::Unit> record = world ? MakeRecord(code) : nullptr;
  if (!record) return;
  Settings::SetInt(kLatestUnitSetting, code);

  // The old hero leaves before the new one is spawned, so the two are not in play together.
  if (unitEntity) Dismiss(*unitEntity);
  unitEntity =
      world->SpawnUnit(EntityObject::Type::Hero, record, Team::Blue, OnLane(0, kFacingEast));
  // The spawn may yield no unit. The old hero is gone by then, and unitEntity stays empty until
  // the next choice.
  if (!unitEntity) return;

  ShortenCoolTimes(*unitEntity);
  VexGameMissionBase::GiveToPlayer(*unitEntity);
  unitEntity->infoUI->Show();
  EffectContainer::Singleton().PreLoadEffect(record->CodeName());
}

// Serves both sides. The code is remembered only once it has yielded a record, so a mistyped one
// does not replace the saved code.
UnitEntity* SkillTestScene::SpawnMinion(int code, const char* setting, Team force,
                                        const Placement& placement) {
  GameWorld* world = GameWorld::Singleton();
  const std::shared_ptr<Info::Unit> record = world ? MakeRecord(code) : nullptr;
  if (!record) return nullptr;
  Settings::SetText(setting, std::to_string(code));
  return world->SpawnUnit(EntityObject::Type::Minion, record, force, placement);
}

void SkillTestScene::SpawnEnemy() {
  UnitEntity* enemy =
      SpawnMinion(enemyCode, kEnemyCodeSetting, Team::Red, OnLane(kEnemyX, -kFacingEast));
  // The two flags have opposite senses: with enemyAI off, isStop is true. A newcomer thus follows
  // the switch as OnClickAI last left it.
  if (enemy) enemy->AI()->isStop = !enemyAI;
}

void SkillTestScene::SpawnAlly() {
  SpawnMinion(allyCode, kAllyCodeSetting, Team::Blue, OnLane(kAllyX, kFacingEast));
}

void SkillTestScene::ApplyToFirstBlue(std::shared_ptr<BuffBase> effect) {
  UnitEntity* target = FirstBlue();
  // The picked hero is handed over along with the effect. Without one, the target stands in for
  // it.
  if (target) target->buff->ApplyBuff(std::move(effect), unitEntity ? unitEntity.Get() : target);
}

void SkillTestScene::OnClickTempt() {
  ApplyToFirstBlue(std::make_shared<BuffTempt>(kControlSeconds));
}

void SkillTestScene::OnClickFear() {
  ApplyToFirstBlue(std::make_shared<BuffFear>(kControlSeconds));
}

void SkillTestScene::OnClickSilence() {
  ApplyToFirstBlue(std::make_shared<BuffSilence>(kControlSeconds));
}

void SkillTestScene::OnClickStun() {
  ApplyToFirstBlue(std::make_shared<BuffStunned>(kControlSeconds));
}

void SkillTestScene::OnClickAttackSpeed(float upDown) {
  const UnitEntity* target = FirstBlue();
  if (!target) return;
  // Read before the buff is applied, for the log line below. ApplyToFirstBlue looks the target up
  // again, and as nothing changes in between, it finds the same unit.
  const float before = target->combat->CurrentAttackSpeed();
  auto change = std::make_shared<BuffChangeStatus>(
      kAttackSpeedSeconds, BasisBuffDefine::ChangeOf(Info::Status::Type::AttackSpeed), 0.0f,
      upDown);
  change->overlapped = true;
  ApplyToFirstBlue(std::move(change));
  Log::Info("Attack Speed {} => {}", ToText(before), ToText(target->combat->CurrentAttackSpeed()));
}

void SkillTestScene::OnClickdamage10000() {
  const std::vector<UnitEntity*> units = LivingBlueUnits();
  for (UnitEntity* unit : units) {
    // Tested again, since an earlier hit in this walk may have killed a unit further on. The first
    // unit is passed as the one who acts in every hit, even the one on itself.
    if (unit->IsAlive()) Affect::ApplyAffect(units.front(), *unit, kTestDamage);
  }
}

Routine SkillTestScene::coCustomTest() {
  if (UnitEntity* unit = FirstBlue()) Affect::ApplyAffect(unit, *unit, kTestDamage);
  // This makes the function a coroutine, although it has nothing to wait for.
  co_return;
}

void SkillTestScene::OnClickPause() {
  if (!GameWorld::Singleton()) return;
  // PauseAll gets the value from before the flip. The flip then turns 0 into 1 and 1 into 0, so
  // presses alternate between the two.
  EffectContainer::Singleton().PauseAll(isPause);
  isPause = 1 - isPause;
}

void SkillTestScene::OnClickAI() {
  const GameWorld* world = GameWorld::Singleton();
  if (!world) return;
  enemyAI = !enemyAI;
  for (UnitEntity* unit : world->GetEnemyList(Team::Blue)) {
    // Sets units that are already out. Those spawned later get the same state in SpawnEnemy.
    if (unit->IsAlive()) unit->AI()->isStop = !enemyAI;
  }
  ShowEnemyAI();
}

void SkillTestScene::ShowEnemyAI() {
  txtEnemyAI->SetText(enemyAI ? "Enemey AI On" : "Enemey AI Off");
}

// Turns the pause toggle off whichever button was pressed, so the name is not used.
void SkillTestScene::OnButtonDown(std::string /*name*/) { skillPause->SetIsOn(false); }

// With the world gone, nothing is stepped and the buttons do nothing until the scene is back.
void SkillTestScene::OnClickReset() {
  // A second press during the wait ends here, so only one reload is started.
  if (!GameWorld::Singleton()) return;
  DestroyBattle();
  StartRoutine(Reload());
}

Routine SkillTestScene::Reload() {
  // The scene is loaded half a second after the battle is destroyed. Loading it runs OnCreated
  // again, which empties the match data for the new world.
  co_await WaitSeconds(kReloadSeconds);
  Scene::Load("SkillTest");
}

}  // namespace kv

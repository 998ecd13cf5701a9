// The skill test: a battle with no match, in which a developer plays any unit against allies and
// enemies that a panel places.
#pragma once

#include <memory>
#include <string>

#include "battle/world/team.h"
#include "engine/core/component.h"

namespace kv {

class BuffBase;
class GameWorld;
class SkillBase;
class Text;
class Toggle;
class UnitEntity;
struct Placement;
namespace Info {
class Unit;
}

class SkillTestScene final : public Component {
 public:
  Handle<UnitEntity> unitEntity;  // The test hero.
  int enemyCode = 2;
  int allyCode = 2;
  std::weak_ptr<SkillBase> testSkill;  // While set, its elapsed time is shown.
  bool initScene = false;              // The camera has been placed.
  float isPause = 0;                   // The speed that the next pause press gives the effects.
  bool enemyAI = true;

  // A text that is not a whole number keeps the old code.
  std::string AllyCode() const { return std::to_string(allyCode); }
  std::string EnemyCode() const { return std::to_string(enemyCode); }
  void SetAllyCode(std::string text);
  void SetEnemyCode(std::string text);

  // Replaces the test hero, unless the unit table lacks that code.
  void ChangeUnit(int code);
  void OnChangeNameList(bool isOn, int code);
  void OnClickLatestUnit();
  void SpawnEnemy();
  void SpawnAlly();

  // These act on the first living Blue unit, which may be an ally.
  void OnClickTempt();
  void OnClickFear();
  void OnClickSilence();
  void OnClickStun();
  void OnClickAttackSpeed(float upDown);
  Routine coCustomTest();
  // That unit hits every living Blue one, itself too.
  void OnClickdamage10000();

  // Freezes the effects, and nothing else.
  void OnClickPause();
  void OnClickChangeCameraView(bool isOn);
  void OnClickAI();
  void OnButtonDown(std::string name);
  void OnClickSkill(std::string /*text*/) {}
  void OnClickReset();

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void FillUnitList();
  void RestoreCodes();
  void ShowEnemyAI();
  void PlaceCamera();
  // Null for a code that the unit table lacks.
  std::shared_ptr<Info::Unit> MakeRecord(int code) const;
  UnitEntity* SpawnMinion(int code, const char* setting, Team force, const Placement& placement);
  void ApplyToFirstBlue(std::shared_ptr<BuffBase> effect);
  Routine Reload();

  GameObject* unitSlotObj = nullptr;  // The toggle that each row of the unit list copies.
  GameObject* canvasRoot = nullptr;
  GameObject* unitListContent = nullptr;
  Text* skillTimeText = nullptr;
  Text* txtEnemyAI = nullptr;
  Toggle* skillPause = nullptr;
  Toggle* amplified = nullptr;
  Toggle* maxLevel = nullptr;
  Toggle* cameraViewToggle = nullptr;
};

}  // namespace kv

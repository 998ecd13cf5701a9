// A hero, minion, monster, tower or citadel: the parts it is made of, and its life and death.
//
// Units are pooled. One that has died keeps its address and may come back as another life of the
// same kind, so a handle to it says nothing about whether it is alive.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/world/entity_object.h"
#include "battle/world/vex_component_base.h"
#include "foundation/data/animation_define.h"

namespace kv {

namespace BasisBuffDefine {
enum class Type;
}

class BasisBuff;
class Buff;
class Collider;
class Combat;
class CombatStats;
class Component_Fog;
class FakeShadow;
class InfoUI;
class MoveControl;
class RectTransform;
class SocketBone;
class UnitLook;
class VexComponent_Achievement;
class VexComponent_AI;
class VexComponent_Pathfinder;
class VexComponent_SelfTileUpdator;

class UnitEntity final : public EntityObject {
 public:
  enum class TargetType { Invalid = -1, All, Enemy, Ally, Unit, UnitIncludeOwn };
  // How the local player's side sees the unit.
  enum class VisibleState { Normal, Hide, Transparent, Seleted };
  // Why the model is not drawn. Each reason is switched by itself, and any one hides it.
  enum class HideReason { Unseen, Skill, Transform, Effect };
  // The indices of `upgrade`.
  enum UpgradeKind { kUpgradeLife, kUpgradeDamage, kUpgradeSkillDamage, kUpgradeKindCount };

  using DamageCallback = std::function<void(float damage, bool isCritical, int synastry)>;
  using ComponentSlots =
      std::array<VexComponentBase*, static_cast<size_t>(VexComponentBase::Type::Max)>;

  static constexpr int kMaxLevel = 10;
  // The experience that ends each level.
  static constexpr std::array<int, kMaxLevel + 1> kNextExp = {0,   50,  100, 150, 200, 250,
                                                              300, 350, 400, 450, 0};
  static constexpr int kNoBush = -1;
  static constexpr float kRespawnSeconds = 4;

  UnitEntity();
  ~UnitEntity() override;

  // The parts. All but `unit` are made by Initialize and last as long as the unit.
  std::shared_ptr<Info::Unit> unit;  // Replaced when the unit is reused.
  std::unique_ptr<MoveControl> moveControl;
  std::unique_ptr<BasisBuff> basicBuff;
  std::unique_ptr<Buff> buff;
  std::unique_ptr<Combat> combat;
  std::unique_ptr<CombatStats> combatStats;
  std::unique_ptr<InfoUI> infoUI;
  std::unique_ptr<SocketBone> socketBone;
  ComponentSlots componentList{};
  Handle<Collider> selfCollider;
  Handle<RectTransform> miniMapIcon;
  FakeShadow* shadow = nullptr;
  float shadowHeight = 0;

  DamageCallback damageCallback;  // Told of every damage the unit takes.
  std::function<void(UnitEntity&)> onDie;
  std::function<void(UnitEntity&)> onRebirth;

  int level = 1;
  int exp = 0;    // Toward the next level.
  int point = 0;  // Unspent upgrades, one for each level gained.
  std::array<int, kUpgradeKindCount> upgrade{};
  float respawnTimer = 0;  // Seconds until a dead hero returns.

  bool pause = false;
  bool absoultePause = false;
  bool isInit = false;
  bool isClone = false;
  bool isSummoned = false;
  Handle<UnitEntity> summoner;
  TargetType attackType = TargetType::Enemy;  // What the touch controls may target.
  int group = 0;                              // A neutral monster's camp.
  bool isInSantuaryArea = false;              // In its own healing zone at the last pulse.
  int destructableTier = 0;  // The tier the enemy must reach before it can harm this structure.
  float distance = 0;        // The sort key of target cycling.

  int bushNumber = kNoBush;
  bool isHideBush = false;  // Hidden in its bush from the other side.
  bool isUIVisible = true;  // Shown to the local player, and so open to being targeted.
  VisibleState visibleState = VisibleState::Normal;

  // Life cycle. GameWorld::SpawnUnit runs Initialize, Reset and Activate in their order.
  bool Initialize() override;
  void Reset();
  void Activate(float delay = 0) override;
  void Deactivate(float delay = 0) override;
  void UpdateStep(float deltaTime) override;
  void Destroy() override;
  // Only the unit's own part of dying; deaths go through VexGameWorldEvent::Die.
  void Die(UnitEntity* killer);
  // Brings a fallen unit, or one at zero life, back where it is with that share of its life.
  void Rebirth(float hpPercent);
  void CheckRespawn(float deltaTime);
  // A unit that a death-time passive still holds is not dead yet.
  bool IsDead() const override { return !isAlive && !IsHeldByPassive(); }

  // Levels and upgrades.
  bool IsMaxLevel() const { return level == kMaxLevel; }
  int ReqExp() const;
  bool IsLevelup() const { return !IsMaxLevel() && exp >= ReqExp(); }
  // What killing this unit is worth.
  int RewardExp() const;
  void LevelUp();
  // Spends a point on an UpgradeKind.
  void GradeUp(int kind);

  // Moving and animation.
  void Idle(bool natural = false);
  void Move(Vec3 direction);
  void LookAt(Vec3 point) override;
  void PlayAnimation(Data::AnimationDefine animation);
  void CrossFadeAnimation(Data::AnimationDefine animation) { PlayAnimation(animation); }
  // The animator always plays some state, so there is nothing to stop, pause or resume.
  void StopAnimation() {}
  void PauseAnimation() {}
  void ResumeAnimation() {}
  bool IsPuase() const { return absoultePause || pause; }
  void SetPause(bool isPaused);
  void SetAbsolutePause(bool isPaused, bool immediately);

  // Fighting. Skill 0 is the normal attack.
  bool UseSkill(int skillNum, UnitEntity* target);
  bool UseSkill(int skillNum, Vec3 position);
  void ResetCombo();
  // Both stop the running skill and the movement.
  void Stun();
  void Groggy() { Stun(); }
  void SetInvincible(bool /*isInvincible*/) {}
  int Feature() const { return 0; }
  void InitAttackType() { attackType = TargetType::Enemy; }
  bool IsBuffActive(BasisBuffDefine::Type state) const;
  // Whether the unit can be attacked: alive, not invincible and not hidden.
  bool IsAbleAttack() const;
  // Makes a structure invincible, or not, by the enemy's tier.
  void ResetDestructable();
  UnitEntity* Summoner() const { return summoner.Get(); }

  // Friends and foes; a tempted unit has them the other way round. The lists are copies, and hold
  // dead and pooled units too.
  std::vector<UnitEntity*> GetEnemyList() const;
  std::vector<UnitEntity*> GetAllyList() const;
  // The units of GetEnemyList in its order, without the copy. One added meanwhile is not visited.
  template <typename Visit>
  void ForEachEnemy(Visit visit) const {
    for (const std::vector<UnitEntity*>* list : EnemyLists()) {
      for (size_t index = 0, count = list->size(); index < count; ++index) {
        if ((*list)[index] != this) visit(*(*list)[index]);
      }
    }
  }
  bool IsMyTeam() const;

  // Seeing and being seen.
  static constexpr float Sight() { return 10; }
  void UpdateVisible();
  void EnterBush(int number);
  void ExitBush();
  void HideEntity() { SetUIVisible(false); }
  void UnhideEntity() { SetUIVisible(true); }
  void SetModelHidden(HideReason reason, bool isHidden);
  // Tested at most once a turn.
  bool VisibleToCamera();
  // `index` picks a tower's icon.
  void InitMiniMap(int index);

  // The model. A socket that it lacks is null from GetSocketBone and the root from the others.
  Transform* GetSocketBone(std::string_view name) const;
  Transform& GetSocketOrRoot(std::string_view name) const;
  Transform& Top() const { return *top; }
  Transform& Center() const { return *center; }
  Transform& Hitted() const { return *hitted; }
  float Size() const { return size; }
  float ModelScale() const;
  void SetFakeShadow(bool isShown);
  void SetFakeShwadowScale(float scale);
  // Draws the body, the attack range and the effect areas for one frame, for developer scenes.
  void DrawDebug() const;

  // The components in their slots. Only heroes have an achievement record.
  VexComponent_Achievement* Achievement() const;
  VexComponent_SelfTileUpdator* SelfTileUpdator() const;
  VexComponent_AI* AI() const;
  VexComponent_Pathfinder* PathAISystem() const;
  Component_Fog* Fog() const;

 private:
  VexComponentBase* Slot(VexComponentBase::Type slot) const {
    return componentList[static_cast<size_t>(slot)];
  }
  void CreateParts();
  void CreateComponents();
  std::array<const std::vector<UnitEntity*>*, 2> EnemyLists() const;
  bool IsTempted() const;
  bool IsHeldByPassive() const;
  void Respawn();
  void StopActing();
  void PlaySpawnEffect();
  void PlayDieEffect();
  VisibleState CurrentVisibleState() const;
  void SetUIVisible(bool isVisible);
  void UpdateLook();

  std::unique_ptr<UnitLook> look;
  Transform* top = nullptr;
  Transform* center = nullptr;
  Transform* hitted = nullptr;
  int buffID_Invincible = 0;  // The state that the tier rule holds; 0 for none.
  int cachedVisibleToCameraTurn = -1;
  bool isVisibleToCamera = false;
};

}  // namespace kv

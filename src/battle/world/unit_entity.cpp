/*
 * Carries one unit of the battle through its life: creation, entry to the field, steps, death and
 * return. Initialize builds the parts and components that most other methods use unchecked, so it
 * must run first; Reset then clears them and Activate puts the unit into play. UpdateStep advances
 * them in a fixed order. Die leaves a hero with a timer that ends in Respawn, unless Rebirth
 * brings it back sooner, while other units are deactivated, except structures. Initialize enters
 * the unit in its team's list, and Destroy makes the team forget it.
 */
#include "battle/world/unit_entity.h"

#include "ai/vex_component_ai.h"
#include "ai/vex_player_control_ai.h"
#include "app/game_manager.h"
#include "battle/presentation/camera/vex_camera_manager.h"
#include "battle/presentation/hud/info_ui.h"
#include "battle/presentation/shadows/fake_shadow_manager.h"
#include "battle/world/component_fog.h"
#include "battle/world/entity_animation.h"
#include "battle/world/game_world.h"
#include "battle/world/move_control.h"
#include "battle/world/socket_bone.h"
#include "battle/world/unit_look.h"
#include "battle/world/vex_component_achievement.h"
#include "battle/world/vex_component_pathfinder.h"
#include "battle/world/vex_component_self_tile_updator.h"
#include "battle/world/vex_terrain_map.h"
#include "combat/basis_buff.h"
#include "combat/buffs/buff.h"
#include "combat/combat.h"
#include "combat/look.h"
#include "combat/skills/skill_normal_attack.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace kv {
namespace {

constexpr int kUnitCollisionType = 2;
constexpr float kCorpseSeconds = 1.5f;
constexpr float kSpawnEffectSeconds = 5;
constexpr float kDieEffectSeconds = 2.5f;
constexpr float kLevelUpEffectSeconds = 2;
// The size that a model of scale 1 stands for.
constexpr float kModelSize = 0.75f;

constexpr int kHeroOrTowerExp = 50;
constexpr int kMinionExp = 10;
constexpr int kHeavyMinionExp = 15;
constexpr int kBlueHeavyMinion = 1004;
constexpr int kRedHeavyMinion = 2004;

struct Upgrade {
  Info::Status::Type stat;
  float bonus;
};
// Indexed by the `kind` given to GradeUp: 0 adds 50 HP, 1 adds 10 Damage and 2 adds 15
// SkillDamage.
constexpr Upgrade kUpgrades[UnitEntity::kUpgradeKindCount] = {
    {Info::Status::Type::HP, 50},
    {Info::Status::Type::Damage, 10},
    {Info::Status::Type::SkillDamage, 15},
};

}  // namespace

UnitEntity::UnitEntity() = default;

// Defined here because deleting the parts through unique_ptr needs their full types.
UnitEntity::~UnitEntity() = default;

// A second call changes nothing, so the unit is listed only once in its team. The parts come first
// because the movement lock is stored in one of them.
bool UnitEntity::Initialize() {
  if (isInit) return true;
  isAlive = false;
  collisionType = kUnitCollisionType;
  size = unit->Size();
  CreateParts();
  if (const Data::Skill* skillInfo = unit->SkillInfo()) {
    moveControl->ignoreMove = skillInfo->isLockMove;
  } else {
    Log::Error("Unit Skill Info Error : {}", unit->Name());
  }
  CreateComponents();
  TeamInfo().unitList.push_back(this);
  initialized = isInit = true;
  return true;
}

void UnitEntity::CreateParts() {
  moveControl = std::make_unique<MoveControl>(*this);
  basicBuff = std::make_unique<BasisBuff>(*this);
  buff = std::make_unique<Buff>(*this);
  combat = std::make_unique<Combat>(*this);
  combatStats = std::make_unique<CombatStats>();
  // The sockets must be collected before the three lookups below, which fall back to the unit's
  // own transform.
  socketBone = std::make_unique<SocketBone>(*selfTransform);
  top = &GetSocketOrRoot("Socket_Top");
  center = &GetSocketOrRoot("Socket_Center");
  hitted = &GetSocketOrRoot("Socket_Hitted");
  look = std::make_unique<UnitLook>(renderArray);
  infoUI = std::make_unique<InfoUI>(*this);
  selfAnimation = std::make_unique<EntityAnimation>(Object().GetComponentInChildren<Animator>());
  selfCollider = Object().GetComponentInChildren<Collider>();
}

// Each component takes its own slot when it is added.
void UnitEntity::CreateComponents() {
  // Slots already filled are kept, so a component added beforehand replaces the default one.
  if (!PathAISystem()) Object().AddComponent<VexComponent_Pathfinder>();
  if (!SelfTileUpdator()) Object().AddComponent<VexComponent_SelfTileUpdator>();
  if (!AI()) Object().AddComponent<VexComponent_AI>();
  if (!Fog()) Object().AddComponent<Component_Fog>();
  if (IsHero() && !Achievement()) Object().AddComponent<VexComponent_Achievement>();
  // Initialized only once all are added, so that a component can find the others whatever their
  // order.
  for (VexComponentBase* component : componentList) {
    if (component) component->Initialize();
  }
}

void UnitEntity::Reset() {
  moveControl->Reset();
  basicBuff->Reset();
  buff->Reset();
  combat->Reset();
  combatStats->Reset();
  infoUI->Reset();
  look->Reset();
  for (VexComponentBase* component : componentList) {
    if (component) component->Reset();
  }
  SetUIVisible(true);
  visibleState = VisibleState::Normal;
  // The buffs were reset above, so the old id no longer stands for a buff of this unit.
  buffID_Invincible = 0;
  activation = ActivationType::Deactivated;
  isAlive = true;
  SetActive(false);
}

void UnitEntity::Activate(float delay) {
  EntityObject::Activate(delay);
  // With a delay, none of the steps below happen in this call.
  if (delay > 0) return;
  Idle();
  infoUI->Show();
  SelfTileUpdator()->SetMarkAsWall(true);
  Fog()->RestartRevealer();
  // At once, or an enemy would be seen through the fog until its first step.
  UpdateVisible();
  for (VexComponentBase* component : componentList) {
    if (component) component->OnUnitActivated();
  }
  PlaySpawnEffect();
}

void UnitEntity::Deactivate(float delay) {
  // The pointer is cleared as the shadow is disposed of, so a second call does not dispose of it
  // twice.
  if (shadow) std::exchange(shadow, nullptr)->Dispose();
  if (isInit) {
    // The tiles are freed at once even when the unit goes later, so a corpse does not block the
    // way for its last 1.5 seconds.
    SelfTileUpdator()->SetMarkAsWall(false);
    if (delay == 0) Fog()->StopRevealer();
  }
  EntityObject::Deactivate(delay);
}

void UnitEntity::UpdateStep(float deltaTime) {
  // Comes before the test for pause, so a dead hero's countdown runs on while the hero is paused.
  // Nothing else of the hero is updated until it returns.
  if (!isAlive && respawnTimer > 0) return CheckRespawn(deltaTime);
  if (IsPuase()) return;

  moveControl->UpdateStep(deltaTime);
  SelfTileUpdator()->UpdateStep(deltaTime);
  AI()->UpdateStep(deltaTime);
  PathAISystem()->UpdateStep(deltaTime);
  combat->UpdateStep(deltaTime);
  buff->UpdateStep(deltaTime);
  Fog()->UpdateStep(deltaTime);
  infoUI->UpdateStep(deltaTime);
  selfAnimation->UpdateStep();
  UpdateVisible();
}

void UnitEntity::Destroy() {
  if (isInit) {
    basicBuff->Dispose();
    buff->Dispose();
    combat->Dispose();
    infoUI->Dispose();
    SelfTileUpdator()->SetMarkAsWall(false);
    Fog()->StopRevealer();
  }
  // The world may already be gone when a unit is destroyed. While it exists, its lists hold plain
  // pointers, which would dangle if the unit were not taken out.
  if (GameWorld* world = GameWorld::Singleton()) {
    world->RemoveUnitOnBush(bushNumber, *this);
    TeamInfo().Forget(*this);
  }
  EntityObject::Destroy();
}

void UnitEntity::Die(UnitEntity* /*killer*/) {
  if (!isAlive) return;
  // Cleared before anything else, so that a further call to Die made by the steps below returns at
  // once.
  isAlive = false;
  combat->StopSkill();
  combat->ClearHitEffect();
  buff->RemoveAllBuff();
  combat->OnUnitDied();

  GameWorld& world = *GameWorld::Singleton();
  world.RemoveUnitOnBush(bushNumber, *this);
  ExitBush();
  Fog()->StopRevealer();
  infoUI->Hide();
  UpdateLook();
  StopActing();
  // Requested after the orders are stopped, so that dying is the last animation asked for here.
  PlayAnimation(Data::AnimationDefine::Die);
  PlayDieEffect();

  // A hero waits for its respawn and a structure stays where it fell; any other unit leaves after
  // the corpse time.
  if (IsHero()) {
    world.OnDyingUnit(*this);
    respawnTimer = kRespawnSeconds;
  } else if (!IsStructure()) {
    Deactivate(kCorpseSeconds);
  }
  if (onDie) onDie(*this);
}

void UnitEntity::StopActing() {
  if (VexUnitBaseAI* agent = AI()->UnitAI()) agent->onTargetUnit = nullptr;
  PathAISystem()->Stop();
  if (VexPlayerControlAI* control = AI()->PlayerControlAI()) control->StopCommand();
}

// Brings the unit back where it is, with `hpPercent` of its full life: 30 with a maximum of 1000
// gives 300. A unit still alive but at zero life only gets the life, and a living one with life
// left is not touched.
void UnitEntity::Rebirth(float hpPercent) {
  if (isAlive && combat->CurrentLifePoint() > 0) return;
  combat->SetCurrentLifePoint(combat->CurrentLifePointMax() * hpPercent * 0.01f);
  if (isAlive) return;

  isAlive = true;
  // Ends the countdown, which would otherwise still hold time from this death when the hero next
  // dies.
  respawnTimer = 0;
  std::erase(TeamInfo().lastDyingHeroList, this);
  SetActive(true);
  infoUI->Show();
  Fog()->RestartRevealer();
  UpdateVisible();
  if (onRebirth) onRebirth(*this);
  combat->OnUnitRevived();
}

void UnitEntity::CheckRespawn(float deltaTime) {
  respawnTimer -= deltaTime;
  if (respawnTimer <= 0) Respawn();
}

// Unlike Rebirth, gives full life and moves the hero to the first hero place of its base. Without
// base information it returns where it died.
void UnitEntity::Respawn() {
  respawnTimer = 0;
  std::erase(TeamInfo().lastDyingHeroList, this);
  combat->SetCurrentLifePoint(combat->CurrentLifePointMax());
  if (const VexTerrainMap::Base* base = GameWorld::Singleton()->terrainMap->GetBaseInfo(force)) {
    SetPosition(base->posHero[0]->Position());
  }

  if (IsPlayer()) {
    // The camera is moved after the position is set, so that it goes to the base and not to the
    // place of death.
    VexCameraManager::SetFollowingTarget(this);
    VexCameraManager::ViewCameraToTargetCharacter();
    VexCameraManager::SetCameraToPosition(Position());
  } else if (VexUnitBaseAI* agent = AI()->UnitAI()) {
    agent->currentRouteDirection = GameManager::RandomInt(0, VexTerrainMap::kLaneCount);
  }
  Activate();
  combat->OnUnitRevived();
}

bool UnitEntity::IsHeldByPassive() const {
  // The part is tested because this may be asked before Initialize has made it.
  return activation != ActivationType::Deactivated && combat && combat->EnabledDyingPassive();
}

void UnitEntity::PlaySpawnEffect() {
  const Data::Skill* skillInfo = unit->SkillInfo();
  if (!skillInfo) return;
  const Look effect =
      Look::Of(this, skillInfo->spawnEffect).At(GroundPosition()).TurnedTo(kNoRotation);
  (skillInfo->attachingSpawnEffect ? effect.On(*this) : effect).Play(kSpawnEffectSeconds);
}

void UnitEntity::PlayDieEffect() {
  const Data::Skill* skillInfo = unit->SkillInfo();
  if (!skillInfo) return;
  Look::Of(this, skillInfo->dieEffect).At(Hitted().Position()).Play(kDieEffectSeconds);
  // Either hides the model at once or keeps it shown for the die animation. Without skill
  // information the model is left as it is.
  SetActive(!skillInfo->dieImmediately);
}

// The clamp keeps the index inside the table, so levels beyond the last need as much as the last
// one.
int UnitEntity::ReqExp() const { return kNextExp[std::clamp(level, 0, kMaxLevel)]; }

int UnitEntity::RewardExp() const {
  if (IsHero() || IsTower()) return kHeroOrTowerExp;
  if (!IsMinion()) return 0;
  return code == kBlueHeavyMinion || code == kRedHeavyMinion ? kHeavyMinionExp : kMinionExp;
}

void UnitEntity::LevelUp() {
  // Paid before the level rises, since ReqExp depends on the level. With 130 of 100 needed, 30
  // carry over; a level granted at 40 takes nothing and leaves the 40.
  if (exp >= ReqExp()) exp -= ReqExp();
  ++level;
  ++point;
  if (!IsHero()) return;

  ++Achievement()->levelUp;
  // The effect would give away a hidden hero.
  if (!buff->IsBuffActive(BuffDefine::Code::Hide)) {
    Look::Shared("Global_LevelUpEffect").TurningWith(*selfTransform).Play(kLevelUpEffectSeconds);
  }
  // Other heroes spend the point at once on a random upgrade; the player's stays in `point` until
  // GradeUp is called.
  if (!IsPlayer()) GradeUp(GameManager::RandomInt(0, kUpgradeKindCount));
}

void UnitEntity::GradeUp(int kind) {
  // A bad kind or a lack of points changes nothing, so no point is lost.
  if (point <= 0 || kind < 0 || kind >= kUpgradeKindCount) return;
  --point;
  ++upgrade[kind];
  Log::Info("Unit Upgrade : {} type : {}", Object().Name(), kind);
  unit->status->Add(kUpgrades[kind].stat, kUpgrades[kind].bonus);
  // The bonus went into the base status, so the combat values have to be worked out again from it.
  combat->RecalculateStatus();
}

void UnitEntity::Idle(bool /*natural*/) {
  moveControl->Stop();
  PlayAnimation(Data::AnimationDefine::Idle);
}

void UnitEntity::Move(Vec3 direction) {
  // Tested here as well as in MoveControl, or a paused unit would play its run on the spot.
  if (moveControl->CurrentStatus() == MoveControl::Status::Pause) return;
  moveControl->Move(direction);
  PlayAnimation(Data::AnimationDefine::Run);
}

void UnitEntity::LookAt(Vec3 point) {
  if (!moveControl->ignoreMove) EntityObject::LookAt(point);
}

void UnitEntity::PlayAnimation(Data::AnimationDefine animation) {
  selfAnimation->PlayAnimatiron(animation);
}

void UnitEntity::SetPause(bool isPaused) {
  pause = isPaused;
  // The effects and the look are refreshed only when a pause begins, not when it ends.
  if (!pause) return;
  combat->ClearHitEffect();
  UpdateLook();
}

void UnitEntity::SetAbsolutePause(bool isPaused, bool immediately) {
  absoultePause = isPaused;
  // Without `immediately` only the absolute flag changes, and the ordinary pause keeps its value,
  // also when the absolute one is lifted.
  if (immediately) SetPause(isPaused);
}

bool UnitEntity::UseSkill(int skillNum, UnitEntity* target) {
  return combat->TryUseSkill(skillNum, target);
}

bool UnitEntity::UseSkill(int skillNum, Vec3 position) {
  return combat->TryUseSkill(skillNum, position);
}

void UnitEntity::ResetCombo() {
  if (SkillNormalAttack* attack = combat->NormalAttack()) attack->ResetCombo();
}

void UnitEntity::Stun() {
  combat->StopSkill();
  moveControl->Stop();
}

bool UnitEntity::IsBuffActive(BasisBuffDefine::Type state) const {
  return basicBuff && basicBuff->IsBuffActive(state);
}

// Judged from the unit's own state alone: death, cover in a bush, and the Invincible and Hide
// buffs each rule it out. Stun and pause are not considered.
bool UnitEntity::IsAbleAttack() const {
  return isAlive && !isHideBush && !IsBuffActive(BasisBuffDefine::Type::Invincible) &&
         !IsBuffActive(BasisBuffDefine::Type::Hide);
}

// Brings invincibility in line with whether the enemy team may attack this unit now. It can be
// called repeatedly: the buff is applied only if the unit does not hold it yet, and its id is set
// to 0 on removal.
void UnitEntity::ResetDestructable() {
  if (IsNeutral()) return;
  if (EnemyInfo().IsAbleToAttack(this)) {
    basicBuff->RemoveBuff(std::exchange(buffID_Invincible, 0));
  } else if (!basicBuff->IsContainBuff(buffID_Invincible)) {
    buffID_Invincible = basicBuff->ApplyBasicBuff(BasisBuffDefine::Type::Invincible);
  }
}

bool UnitEntity::IsTempted() const { return buff->IsBuffActive(BuffDefine::Code::Tempt); }

std::array<const std::vector<UnitEntity*>*, 2> UnitEntity::EnemyLists() const {
  // Static, because the caller gets a pointer to it that must outlive this call.
  static const std::vector<UnitEntity*> kNobody;
  // Temptation swaps the sides: the unit's own team becomes its enemies, and GetAllyList returns
  // the other side. The lists are not copied, so they change as units join or leave; GetEnemyList
  // gives a copy.
  if (IsTempted()) return {&TeamInfo().unitList, &kNobody};
  return GameWorld::Singleton()->EnemyLists(force);
}

std::vector<UnitEntity*> UnitEntity::GetEnemyList() const {
  std::vector<UnitEntity*> enemies;
  ForEachEnemy([&](UnitEntity& enemy) { enemies.push_back(&enemy); });
  return enemies;
}

std::vector<UnitEntity*> UnitEntity::GetAllyList() const {
  const GameWorld& world = *GameWorld::Singleton();
  return IsTempted() ? world.GetEnemyList(force) : world.GetAllyList(force);
}

Transform* UnitEntity::GetSocketBone(std::string_view name) const {
  return socketBone->GetSocektBone(name);
}

Transform& UnitEntity::GetSocketOrRoot(std::string_view name) const {
  // An empty name skips the search, and with it the warning for a missing socket.
  Transform* socket = name.empty() ? nullptr : GetSocketBone(name);
  return socket ? *socket : *selfTransform;
}

// A size of 1.5 gives a scale of 2.
float UnitEntity::ModelScale() const { return size / kModelSize; }

void UnitEntity::SetFakeShadow(bool isShown) {
  // There is no shadow after Deactivate, so the call then does nothing.
  if (shadow) shadow->Show(isShown);
}

void UnitEntity::SetFakeShwadowScale(float scale) {
  if (shadow) shadow->SetScale(scale);
}

// CreateComponents adds this one to heroes only, so test IsHero or the result before use, as
// LevelUp does. The cast is unchecked, here and in the getters below: a slot must hold the class
// its type stands for.
VexComponent_Achievement* UnitEntity::Achievement() const {
  return static_cast<VexComponent_Achievement*>(Slot(VexComponentBase::Type::Achievement));
}

VexComponent_SelfTileUpdator* UnitEntity::SelfTileUpdator() const {
  return static_cast<VexComponent_SelfTileUpdator*>(Slot(VexComponentBase::Type::TileUpdator));
}

VexComponent_AI* UnitEntity::AI() const {
  return static_cast<VexComponent_AI*>(Slot(VexComponentBase::Type::Ai));
}

VexComponent_Pathfinder* UnitEntity::PathAISystem() const {
  return static_cast<VexComponent_Pathfinder*>(Slot(VexComponentBase::Type::Path));
}

Component_Fog* UnitEntity::Fog() const {
  return static_cast<Component_Fog*>(Slot(VexComponentBase::Type::Fog));
}

}  // namespace kv

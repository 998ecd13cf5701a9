// What units and missiles have in common: a kind, a side, an id and an activation state.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/world/team.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace kv {

class EntityAnimation;
class GamePlayTeamInfo;
class Renderer;

class EntityObject : public Component {
 public:
  enum class Type { None, Hero, Monster, Minion, Base, Tower, Effect, Missile, Affect };
  enum class ActivationType {
    Invalid = -1,  // Never activated.
    Activated,
    Deactivated,
    WaitToActivate,
    WaitToDeactivate,
  };

  static std::string_view ToString(Type type);

  EntityObject();
  ~EntityObject() override;

  int instanceID = -1;  // Given by the registry; a hero's is its roster slot.
  Type type = Type::None;
  int code = 0;  // The row of the unit table.
  int collisionType = 0;
  float size = 0;  // The body's radius.
  Team force = Team::Blue;
  ActivationType activation = ActivationType::Invalid;
  float activationTime = 0;  // Seconds until a delayed activation or deactivation.
  bool isAlive = false;
  bool initialized = false;
  Transform* selfTransform = nullptr;
  std::unique_ptr<EntityAnimation> selfAnimation;
  std::vector<Handle<Renderer>> renderArray;  // The renderers of the model.
  Vec3 groundPosition{};
  std::shared_ptr<Info::User> user;  // The player behind a hero.

  virtual bool Initialize() { return true; }
  virtual void UpdateStep(float /*deltaTime*/) {}
  // With a delay, the registry makes the change once that many seconds have passed.
  virtual void Activate(float delay = 0);
  virtual void Deactivate(float delay = 0);
  // Turns toward the point, about the up axis only.
  virtual void LookAt(Vec3 point);
  virtual void Destroy();

  Vec3 Position() const { return selfTransform->Position(); }
  void SetPosition(Vec3 position) { selfTransform->SetPosition(position); }
  Quat Rotation() const { return selfTransform->LocalRotation(); }
  void SetRotation(Quat rotation) { selfTransform->SetLocalRotation(rotation); }
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  Vec3 FacingDirection() const { return selfTransform->Forward(); }
  Vec3 BackDirection() const { return -FacingDirection(); }
  // The position at height 0.
  Vec3 GroundPosition();

  bool IsAlive() const { return isAlive; }
  virtual bool IsDead() const { return !isAlive; }
  ActivationType CurrentActivation() const { return activation; }
  bool IsActivated() const { return activation == ActivationType::Activated; }

  bool IsHero() const { return type == Type::Hero; }
  bool IsMinion() const { return type == Type::Minion; }
  bool IsBase() const { return type == Type::Base; }
  bool IsTower() const { return type == Type::Tower; }
  bool IsStructure() const { return IsBase() || IsTower(); }
  bool IsNeutral() const { return force == Team::Neutral; }
  // Whether this is the local player's hero.
  bool IsPlayer() const;

  Team GetEnemyForce() const { return OppositeOf(force); }
  // The records of this side and of the opposite one. There must be a world.
  GamePlayTeamInfo& TeamInfo() const;
  GamePlayTeamInfo& EnemyInfo() const;
  // Neutrals are everyone's enemy, each other's too.
  bool IsEnemy(const EntityObject* target) const {
    return target && (IsNeutral() || target->force != force);
  }

  // Whether the entity is on the screen, or just beyond its edge.
  bool IsScreenView() const;
  void SetRenderLayer(int layer);

 protected:
  void OnAttached() override { selfTransform = &GetTransform(); }
};

}  // namespace kv

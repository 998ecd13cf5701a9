/*
 * Implements the state changes and the spatial helpers that units and missiles share. Activate and
 * Deactivate act at once without a delay; with one they only record the time and the pending
 * state, and the registry's countdown later calls them again without a delay. Side records come
 * from the world, so those lookups need a running battle.
 */
#include "battle/world/entity_object.h"

#include "battle/world/entity_animation.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace kv {
namespace {

// How far beyond the screen's edge an entity still counts as on it, in pixels.
constexpr float kScreenMargin = 50;

}  // namespace

std::string_view EntityObject::ToString(Type type) {
  // Indexed by the enum's value, so the names must keep the order of Type: Hero is 1 and gives
  // "Hero".
  static constexpr std::string_view kNames[] = {"None",  "Hero",   "Monster", "Minion", "Base",
                                                "Tower", "Effect", "Missile", "Affect"};
  return kNames[static_cast<size_t>(type)];
}

EntityObject::EntityObject() = default;

// Defined here because the header only declares EntityAnimation, and deleting it through the
// unique_ptr needs the full type.
EntityObject::~EntityObject() = default;

void EntityObject::Activate(float delay) {
  // Stored even when it is 0, which cancels a countdown still running. The registry counts down
  // only times above 0, so a delay must not be negative.
  activationTime = delay;
  if (delay != 0) {
    activation = ActivationType::WaitToActivate;
    return;
  }
  isAlive = true;
  activation = ActivationType::Activated;
  SetEnabled(true);
  SetActive(true);
}

void EntityObject::Deactivate(float delay) {
  if (delay != 0) {
    activationTime = delay;
    // While it waits the entity is still alive, but IsActivated() is already false, so the
    // registry no longer steps it.
    activation = ActivationType::WaitToDeactivate;
    return;
  }
  isAlive = false;
  activation = ActivationType::Deactivated;
  SetEnabled(false);
  SetActive(false);
}

void EntityObject::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(Flat(point - Position()));
  // A point straight above or below leaves no direction, and the rotation stays. From the origin,
  // (3, 5, 4) flattens to (3, 0, 4) and gives (0.6, 0, 0.8).
  if (direction != kZero) SetRotation(LookRotation(direction));
}

void EntityObject::Destroy() { Object().Destroy(); }

void EntityObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 EntityObject::GroundPosition() {
  // Also refreshes the public field, which is only as recent as the last call.
  groundPosition = Flat(Position());
  return groundPosition;
}

bool EntityObject::IsPlayer() const { return this == GamePlayScene::Player(); }

GamePlayTeamInfo& EntityObject::TeamInfo() const {
  return GameWorld::Singleton()->GetTeamInfoByForce(force);
}

GamePlayTeamInfo& EntityObject::EnemyInfo() const {
  return GameWorld::Singleton()->GetTeamInfoByForce(GetEnemyForce());
}

bool EntityObject::IsScreenView() const {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 point = camera->WorldToScreenPoint(Position());
  const Vec2 screen = Screen::Size();
  // On a screen 1920 wide, x counts from -50 to 1970. Only the entity's position is tested, not
  // its body.
  return point.x >= -kScreenMargin && point.x <= screen.x + kScreenMargin &&
         point.y >= -kScreenMargin && point.y <= screen.y + kScreenMargin;
}

void EntityObject::SetRenderLayer(int layer) {
  for (Renderer* renderer : renderArray) {
    // Skips handles that no longer lead to a renderer.
    if (renderer) renderer->Object().SetLayer(layer);
  }
}

}  // namespace kv

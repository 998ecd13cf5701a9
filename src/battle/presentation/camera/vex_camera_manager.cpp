#include "battle/presentation/camera/vex_camera_manager.h"

#include "battle/presentation/camera/vex_calculate_screen_to_world_ratio.h"
#include "battle/presentation/gestures/vex_touch_korvane.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/unit_entity.h"
#include "battle/world/vex_terrain_map.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

constexpr float kNearestZoom = 10;
constexpr float kFarthestZoom = 25;
constexpr float kZoomSpeed = 15;
constexpr float kDraggingSpeed = 2;  // The ground moves this much faster than the finger.
constexpr float kShortestMove = 0.1f;
// Before the health fields, which are placed by the camera.
constexpr int kOrder = -100;

}  // namespace

KV_COMPONENT(VexCameraManager);

void VexCameraManager::SetCameraType(State state) {
  if (singleton) singleton->currentState = state;
}

void VexCameraManager::SetFollowingTarget(UnitEntity* unit) {
  if (singleton) singleton->followingTarget = unit;
}

void VexCameraManager::Follow(UnitEntity& unit) {
  SetCameraType(State::FollowTarget);
  SetFollowingTarget(&unit);
}

void VexCameraManager::FollowFromDragging(UnitEntity& unit) {
  if (singleton && singleton->currentState == State::MoveWithDragging) Follow(unit);
}

void VexCameraManager::SetBlockTouchForSkill(bool value) {
  if (singleton) singleton->blockMoveEventForSkillTouch = value;
}

void VexCameraManager::ViewCameraToTargetCharacter() {
  if (!singleton || !GamePlayScene::Singleton()) return;
  if (const UnitEntity* unit = singleton->followingTarget) {
    SetCameraToPosition(Flat(unit->Position()) + kUp * singleton->GetTransform().Position().y);
  } else if (BuildOptionDefine::useDebugLog) {
    Log::Warning("메인 카메라가 따라다닐 대상이 존재하지 않음!");
  }
}

void VexCameraManager::SetCameraToPosition(Vec3 position) {
  if (singleton) singleton->GetTransform().SetPosition(position);
}

bool VexCameraManager::SetCameraToPositionByVelocity(Vec3 start, Vec3 destination, float speed,
                                                     State nextState) {
  if (!singleton || speed <= 0) return false;
  if (SqrDistance(start, destination) <= kShortestMove * kShortestMove) return true;
  singleton->StartRoutine(singleton->ForcedMove(start, destination, speed, nextState));
  return false;
}

// Another change of state abandons the move.
Routine VexCameraManager::ForcedMove(Vec3 start, Vec3 destination, float speed, State nextState) {
  const Vec3 velocity = Normalized(destination - start) * speed;
  Transform& rig = GetTransform();
  currentState = State::OnForcedMove;
  while (SqrDistance(start, rig.Position()) < SqrDistance(start, destination)) {
    rig.SetPosition(rig.Position() + rig.Rotation() * velocity * Time::Delta());
    if (currentState != State::OnForcedMove) co_return;
    co_await NextFrame();
  }
  currentState = nextState;
}

void VexCameraManager::Describe(Fields& fields) {
  fields.Reference("attachedCamera", attachedCamera);
}

int VexCameraManager::Order() const { return kOrder; }

void VexCameraManager::OnFrame() {
  UnitEntity* player = GamePlayScene::Player();
  if (!isInit && player && attachedCamera) Initialize(*player);
}

void VexCameraManager::Initialize(UnitEntity& player) {
  cameraLocalCoordMin = &PlaceZoomLimit("CameraZoomMin", kNearestZoom);
  cameraLocalCoordMax = &PlaceZoomLimit("CameraZoomMax", kFarthestZoom);
  attachedCamera->GetTransform().SetLocalPosition(cameraLocalCoordMax->LocalPosition());
  currentState = State::MoveWithDragging;
  followingTarget = &player;
  isInit = true;
}

Transform& VexCameraManager::PlaceZoomLimit(const std::string& name, float distance) {
  GameObject* found = Object().Find(name);
  Transform& limit = (found ? found : GameObject::Create(name, &Object()))->GetTransform();
  const Transform& camera = attachedCamera->GetTransform();
  limit.SetLocalRotation(camera.LocalRotation());
  limit.SetLocalPosition(Normalized(camera.LocalPosition()) * distance);
  return limit;
}

void VexCameraManager::OnLateFrame() {
  if (currentState == State::FollowTarget) ViewCameraToTargetCharacter();
  if (currentState == State::MoveWithDragging) PanByDrag();
}

void VexCameraManager::PanByDrag() {
  if (blockMoveEventForSkillTouch) return;
  // Measured before anything else, so that a scene without a floor says so every frame.
  if (!isWorldToScreenRatioCalculated) {
    isWorldToScreenRatioCalculated = VexCalculateScreenToWorldRatio::GetRatio();
  }
  VexTouchKorvane* touch = VexTouchKorvane::Singleton();
  if (!isWorldToScreenRatioCalculated || !touch) return;

  const VexScreenTouchHandler& screen = touch->ScreenTouchHandler();
  if (screen.currentScreenTouchState != VexScreenTouchHandler::SceenTouchState::Moving ||
      screen.CurrentMode() != VexScreenTouchHandler::Mode::MoveCamera) {
    return;
  }
  const Vec2 travel = screen.DeltaValue() * VexCalculateScreenToWorldRatio::raito * kDraggingSpeed;
  PerformNotOverMapBoundary(GetTransform().Position() - Vec3(travel.x, 0, travel.y));
}

void VexCameraManager::PerformNotOverMapBoundary(Vec3 next) {
  const GameWorld* world = GameWorld::Singleton();
  if (const BoxCollider* boundary = world ? world->terrainMap->mapSightBoundary : nullptr) {
    const Bounds bounds = boundary->WorldBounds();
    next = Flat(glm::clamp(next, bounds.Min(), bounds.Max())) + kUp * next.y;
  }
  GetTransform().SetPosition(next);
}

// Only heights are compared with the limits.
void VexCameraManager::Zoom(float sign) {
  if (!cameraLocalCoordMin || !cameraLocalCoordMax) return;
  const auto limited = [nearest = cameraLocalCoordMin->LocalPosition(),
                        farthest = cameraLocalCoordMax->LocalPosition()](Vec3 position) {
    if (position.y < nearest.y) return nearest;
    return position.y > farthest.y ? farthest : position;
  };
  Transform& camera = attachedCamera->GetTransform();
  const Vec3 from = limited(camera.LocalPosition());
  camera.SetLocalPosition(limited(from + Normalized(from) * (sign * kZoomSpeed * Time::Delta())));
}

Vec3 VexCameraManager::CameraColiderSize() const {
  const auto* box = GetComponent<BoxCollider>();
  return box ? box->size : kZero;
}

void VexCameraManager::ShowIllEffect() {
  for (const std::unique_ptr<Component>& component : Object().Components()) {
    if (const BoundHandler handler = Fields::FindHandler(*component, "OnCustomTriggerWithValue")) {
      handler(std::string("ShowBloodScreen"));
    }
  }
}

void VexCameraManager::OnDestroyed() {
  if (singleton == this) singleton = nullptr;
}

}  // namespace kv

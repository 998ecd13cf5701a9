#include "battle/presentation/camera/vex_camera_manager.h"

#include "battle/world/game_play_scene.h"
#include "battle/world/unit_entity.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "foundation/tables/build_option_define.h"

namespace kv {
namespace {

constexpr float kNearestZoom = 10;
constexpr float kFarthestZoom = 25;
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
}

void VexCameraManager::OnDestroyed() {
  if (singleton == this) singleton = nullptr;
}

}  // namespace kv

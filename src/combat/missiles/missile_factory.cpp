/*
 * Keeps the missiles of a battle in one growing list and reuses the ones that are not in flight. A
 * request picks an inactive missile or creates one under a shared container object, then activates
 * it; returning it disposes its effect and wipes the settings of that flight. The update and pause
 * passes skip inactive entries, so returned missiles stay in the list at little cost.
 */
#include "combat/missiles/missile_factory.h"

#include <algorithm>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/global_reset.h"
#include "engine/core/scene.h"

namespace kv {

namespace {

constexpr const char* kContainerName = "MissileFactory";
// Room for a usual battle; the pool grows beyond it when it must.
constexpr size_t kTotalMissileCount = 50;

std::unique_ptr<MissileFactory> instance;
const GlobalReset kReset([] { instance.reset(); });

bool IsInFlight(const MissileObject* missile) { return missile && missile->active; }

}  // namespace

MissileFactory& MissileFactory::Singleton() {
  if (!instance) instance = std::make_unique<MissileFactory>();
  return *instance;
}

// Dispose destroys the missiles themselves before the instance is dropped. The next call to
// Singleton starts with an empty pool.
void MissileFactory::Destroy() {
  if (instance) instance->Dispose();
  instance.reset();
}

MissileObject& MissileFactory::GetNewMissile() {
  const auto free = std::ranges::find_if(
      missileStorage, [](const MissileObject* missile) { return missile && !missile->active; });
  MissileObject& missile = free != missileStorage.end() ? **free : AddNewMissile();
  // Activation raises the missile's use number, so a MissileHandle left from an earlier flight
  // reads as empty although the object is the same.
  missile.OnActivate();
  return missile;
}

MissileObject& MissileFactory::GetNewMissile(UnitEntity& shooter, UnitEntity& target,
                                             const Data::ProjectileTrigger& fireInfo) {
  MissileObject& missile = GetNewMissile();
  missile.mover.InitFollowTargetMover(target, fireInfo.speed);
  missile.SetFirePosition(shooter, fireInfo.position);
  return missile;
}

MissileObject& MissileFactory::AddNewMissile() {
  if (!missileContainer) missileContainer = Scene::Find(kContainerName);
  if (!missileContainer) missileContainer = GameObject::Create(kContainerName);

  // Has an effect on the first call only, as the capacity never shrinks below it. The size then
  // names the missile: the first is Missile_0.
  missileStorage.reserve(kTotalMissileCount);
  const std::string name = Format("Missile_{0}", missileStorage.size());
  MissileObject* missile =
      GameObject::Create(name, missileContainer)->AddComponent<MissileObject>();
  missile->type = EntityObject::Type::Missile;
  // Leaves the new missile hidden and free; the caller activates it.
  missile->Init();
  missileStorage.emplace_back(missile);
  return *missile;
}

void MissileFactory::DeactiveMissile(MissileObject* missileObj, float delay) {
  if (!missileObj) return;
  // Must go with Init: this drops the active flag and the effect, neither of which Init touches.
  missileObj->OnDeactivate(delay);
  missileObj->Init();
}

// By index, since a callback may fire more missiles than the pool holds.
void MissileFactory::UpdateStep(float deltaTime) {
  for (size_t index = 0; index < missileStorage.size(); ++index) {
    // The pointer is copied out because a callback that adds a missile may move the list's
    // storage. The size is read afresh each round, so a missile added during the pass is stepped
    // in it too.
    MissileObject* missile = missileStorage[index];
    if (IsInFlight(missile)) missile->UpdateStep(deltaTime);
  }
}

void MissileFactory::PauseAll(bool pause) {
  for (MissileObject* missile : missileStorage) {
    if (IsInFlight(missile)) missile->SetPause(pause);
  }
}

void MissileFactory::Dispose() {
  for (MissileObject* missile : missileStorage) {
    if (missile) missile->Destroy();
  }
  missileStorage.clear();
}

int MissileFactory::ActiveCount() const {
  return static_cast<int>(std::ranges::count_if(missileStorage, IsInFlight));
}

}  // namespace kv

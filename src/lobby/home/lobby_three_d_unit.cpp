#include "lobby/home/lobby_three_d_unit.h"

#include "app/game_manager.h"
#include "battle/presentation/shadows/shadow_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/template.h"
#include "foundation/model/unit.h"
#include "lobby/home/lobby.h"

namespace kv {
namespace {

constexpr std::string_view kState = "State";
constexpr int kIdle = 0;
constexpr int kPosing = 1;

}  // namespace

KV_COMPONENT(LobbyThreeDUnit);

void LobbyThreeDUnit::Describe(Fields& fields) {
  fields.Reference("treeDObject", treeDObject);
  fields.Handler("OnClickModel", &LobbyThreeDUnit::OnClickModel);
}

void LobbyThreeDUnit::InitLobbyUnit() {
  const std::shared_ptr<Info::Unit> hero = Lobby::CurrentHero();
  if (!hero) return;
  if (unitObject) {
    unitObject->SetActive(false);  // It would still be drawn in this frame.
    unitObject->Destroy();
  }
  const std::shared_ptr<Template> model = GameManager::LoadUnit(hero->ModelPath());
  unitObject = model ? Instantiate(*model, treeDObject) : nullptr;
  if (!unitObject) return;

  unitObject->SetSiblingIndex(0);
  Transform& transform = unitObject->GetTransform();
  transform.SetLocalPosition(kZero);
  transform.SetLocalRotation(kNoRotation);
  transform.SetLocalScale(kOne);
  unitObject->SetLayerRecursively(Layers::Index("3DUI"));
  ShadowManager::Singleton().RefreshShadow();
}

void LobbyThreeDUnit::OnDisabled() { ShadowManager::ResetShadow(); }

void LobbyThreeDUnit::OnClickModel() {
  Animator* animator = unitObject ? unitObject->GetComponentInChildren<Animator>() : nullptr;
  if (!animator || animator->GetInteger(kState) != kIdle) return;
  animator->SetInteger(kState, kPosing);
  StartRoutine(EndPose(animator));
}

// The pose lasts as long as the state that it leaves.
Routine LobbyThreeDUnit::EndPose(Handle<Animator> animator) {
  co_await NextFrame();
  if (animator && animator->IsInTransition()) co_await WaitSeconds(animator->CurrentState().length);
  if (animator) animator->SetInteger(kState, kIdle);
}

}  // namespace kv

/*
 * Shows the current hero under the stage parent whenever the component is enabled, and ties the
 * battle shadows to that: refreshed after the model is in place, reset on disabling.
 */
#include "lobby/home/lobby_three_d_unit.h"

#include "battle/presentation/shadows/shadow_manager.h"
#include "engine/core/fields.h"
#include "lobby/home/lobby.h"

namespace kv {

KV_COMPONENT(LobbyThreeDUnit);

void LobbyThreeDUnit::Describe(Fields& fields) {
  fields.Reference("treeDObject", treeDObject);
  fields.Handler("OnClickModel", &LobbyThreeDUnit::OnClickModel);
}

void LobbyThreeDUnit::InitLobbyUnit() {
  const std::shared_ptr<Info::Unit> hero = Lobby::CurrentHero();
  // Without a usable hero, neither the model nor the shadows are touched.
  if (!hero) return;
  unitObject.Show(*hero, *treeDObject);
  ShadowManager::Singleton().RefreshShadow();
}

void LobbyThreeDUnit::OnDisabled() { ShadowManager::ResetShadow(); }

void LobbyThreeDUnit::OnClickModel() { unitObject.Pose(*this, Data::AnimationDefine::Idle_Lobby); }

}  // namespace kv

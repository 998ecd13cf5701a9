// The selected hero's model on the lobby's stage. It strikes a pose when it is tapped.
#pragma once

#include "engine/core/component.h"
#include "lobby/widgets/hero_model.h"

namespace kv {

class LobbyThreeDUnit final : public Component {
 public:
  // Replaces the model by that of the selected hero.
  void InitLobbyUnit();
  void OnClickModel();

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override { InitLobbyUnit(); }
  void OnDisabled() override;

  GameObject* treeDObject = nullptr;  // The model's parent.
  HeroModel unitObject;
};

}  // namespace kv

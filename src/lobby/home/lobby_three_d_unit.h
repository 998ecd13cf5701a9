// The selected hero's model on the lobby's stage. It strikes a pose when it is tapped.
#pragma once

#include "engine/core/component.h"

namespace kv {

class Animator;

class LobbyThreeDUnit final : public Component {
 public:
  // Replaces the model by that of the selected hero.
  void InitLobbyUnit();
  void OnClickModel();

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override { InitLobbyUnit(); }
  void OnDisabled() override;

  static Routine EndPose(Handle<Animator> animator);

  GameObject* treeDObject = nullptr;  // The model's parent.
  Handle<GameObject> unitObject;
};

}  // namespace kv

// A scene's own choice of heroes, by roster slot. No game mode reads one.
#pragma once

#include <array>

#include "battle/world/team.h"
#include "engine/core/component.h"

namespace kv {

class VexStageInitializer final : public Component {
 public:
  static VexStageInitializer* Singleton() { return singleton; }

  std::array<int, Info::Game::kPlayerCount> player = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  bool enable = false;

  void Initialize() {}
  void Describe(Fields& fields) override;

 private:
  static inline Handle<VexStageInitializer> singleton;

  void OnCreated() override { singleton = this; }
};

}  // namespace kv

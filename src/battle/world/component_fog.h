// A unit's part in the fog of war: what it reveals, and which sides can see it.
#pragma once

#include <array>
#include <memory>

#include "battle/world/fog/revealer.h"
#include "battle/world/team.h"
#include "battle/world/vex_component_base.h"

namespace kv {

// In a battle without fog every unit is visible to all.
class Component_Fog final : public VexComponentBase {
 public:
  enum class RevealForceMode { MyTeam, Always, Never, AddBlue, AddRed };

  void SetType() override { type = Type::Fog; }
  bool Initialize() override;
  void UpdateStep(float deltaTime) override;

  void StopRevealer();
  void RestartRevealer();
  void SetRevealForceMode(RevealForceMode mode);

  // The neutral side sees nothing.
  bool IsVisible(Team requester) const {
    return !revealer || (requester != Team::Neutral && isVisible[IndexOf(requester)]);
  }
  bool IsVisible(Revealer::Force side) const;
  bool IsVisibleEnemy(Team team) const { return IsVisible(OppositeOf(team)); }

 private:
  void CreateRevealer();
  void ReadVisibility();

  std::shared_ptr<Revealer> revealer;  // Null without fog.
  std::array<bool, 2> isVisible{};     // To Blue, to Red.
  bool isActive = false;
};

}  // namespace kv

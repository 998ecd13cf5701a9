// The fog of war: what each playing side can see, and the picture of it for the local player.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "battle/world/fog/fog_grid.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace kv {

class Texture;

// Covers a square centred on its object. Sides are numbered 0 for Blue and 1 for Red.
class FogSystem final : public Component {
 public:
  // One call of LateUpdateStep updates the visibility, the next the texture, the next rests.
  enum class State { Blending, NeedUpdate, UpdateTexture0, UpdateTexture1 };

  static constexpr int kSideCount = 2;

  // Null in a battle without fog.
  static FogSystem* Instance() { return instance; }

  int showForce = 0;          // The side whose view is shown.
  bool forceShowAll = false;  // Everything counts as visible; the picture stays as it is.
  float worldSizeX = 256;     // The side of the square.
  float worldSizeY = 256;
  int textureSize = 128;                            // Cells along each side.
  float updateFrequency = 0.1f;                     // Seconds between updates.
  Vec2 heightRange{0, 10};                          // Of obstacles.
  LayerMask raycastMask = LayerMask::Everything();  // What blocks sight.
  float raycastRadius = 0;

  // It starts inactive, and counts until it is deleted.
  std::shared_ptr<Revealer> CreateRevealer();
  void DeleteRevealer(const std::shared_ptr<Revealer>& revealer);

  void LateUpdateStep();
  // Works out both sides' visibility anew.
  void UpdateBuffers();

  // By side, as of the last update. Before the first frame nothing is visible.
  std::array<bool, kSideCount> IsVisible(Vec3 position) const;
  bool IsVisible(int side, Vec3 position) const { return IsVisible(position)[side]; }
  // Shows the local player's side.
  void SetMyTeam();
  // Nothing stays explored, so there is nothing to reveal for good.
  void RevealMap() {}

  // The red channel is 1 where the shown side can see. Null before the first frame.
  const std::shared_ptr<Texture>& Texture0() const { return texture0; }
  float BlendFactor() const { return 0; }

  void Describe(Fields& fields) override;

 private:
  static inline FogSystem* instance = nullptr;

  void OnCreated() override { instance = this; }
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void CreateGrid();
  void UpdateBuffer(int side);
  void UpdateTexture();
  void FillTexture(const FogGrid::Layer& layer);

  std::vector<std::shared_ptr<Revealer>> revealers;
  std::optional<FogGrid> grid;
  std::array<FogGrid::Layer, kSideCount> visible;
  FogGrid::Layer blurred;  // Of the shown side.
  std::vector<Color32> pixels;
  std::shared_ptr<Texture> texture0;
  State state = State::Blending;
  double nextUpdate = 0;  // Fixed time.
  int screenHeight = 0;   // When the texture was made.
};

}  // namespace kv

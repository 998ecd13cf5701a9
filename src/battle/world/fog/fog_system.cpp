/*
 * Works out which cells each side sees and turns the shown side's cells into a texture. Obstacle
 * heights are probed once, on the first frame; after that each update clears a side's layer and
 * lets the active revealers of that side mark it again. LateUpdateStep spreads this work over
 * several calls through a small state machine. Visibility queries only read the finished layers,
 * so they are as old as the last update.
 */
#include "battle/world/fog/fog_system.h"

#include "battle/world/team.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace kv {
namespace {

constexpr int kMaxTextureSize = 1024;
constexpr float kMaxHeight = 255;

}  // namespace

KV_COMPONENT(FogSystem);

void FogSystem::Describe(Fields& fields) {
  fields.Value("showForce", showForce);
  fields.Value("forceShowAll", forceShowAll);
  fields.Value("worldSizeX", worldSizeX);
  fields.Value("worldSizeY", worldSizeY);
  fields.Value("textureSize", textureSize);
  fields.Value("updateFrequency", updateFrequency);
  fields.Value("heightRange", heightRange);
  fields.Value("raycastMask", raycastMask);
  fields.Value("raycastRadius", raycastRadius);
  if (fields.IsLoading() && (textureSize < 1 || textureSize > kMaxTextureSize || worldSizeX <= 0)) {
    fields.Fail("the fog needs a positive worldSizeX and a textureSize from 1 to 1024");
  }
}

void FogSystem::OnFirstFrame() {
  // The layers take their length from the grid, so it comes first. The buffers come before the
  // texture, because the first UpdateTexture uploads the visible layer.
  CreateGrid();
  visible.fill(grid->MakeLayer());
  blurred = grid->MakeLayer();
  UpdateBuffers();
  UpdateTexture();
}

void FogSystem::OnDestroyed() {
  // A newer system may have taken over the instance already, and it must keep it.
  if (instance == this) instance = nullptr;
}

// Probes straight down on every cell for what blocks sight.
void FogSystem::CreateGrid() {
  // Moves back half a side in x and z, so that the object sits in the centre: at (0, 0, 0) with a
  // side of 256, the origin is (-128, 0, -128).
  const Vec3 origin = GetTransform().Position() - Vec3(worldSizeX / 2, 0, worldSizeX / 2);
  grid.emplace(origin, worldSizeX, textureSize);

  const float range = heightRange.y - heightRange.x;
  const ColliderGrid obstacles(raycastMask);
  for (int y = 0; y < textureSize; ++y) {
    for (int x = 0; x < textureSize; ++x) {
      const Vec3 start = grid->PositionOf({x, y}) + kUp * range;
      const std::optional<RaycastHit> hit = obstacles.ProbeDown(start, raycastRadius, range);
      if (!hit) continue;
      // The probe's centre stops one radius above what it touches. With a range of 10, a radius of
      // 0 and a start at height 10, a hit after 6 gives a top of 4, stored as 0.4 * 255 = 102. A
      // top at or below 0 is stored as 0 and blocks nothing.
      const float top = start.y - hit->distance - raycastRadius;
      grid->SetHeight({x, y}, ToInt(std::rint(Clamp01(top / range) * kMaxHeight)));
    }
  }
}

std::shared_ptr<Revealer> FogSystem::CreateRevealer() {
  return revealers.emplace_back(std::make_shared<Revealer>());
}

void FogSystem::DeleteRevealer(const std::shared_ptr<Revealer>& revealer) {
  // A null pointer matches nothing, since the list holds only revealers made above; a component
  // that never got one may pass its empty pointer.
  std::erase(revealers, revealer);
}

void FogSystem::LateUpdateStep() {
  if (!grid) return;
  // The clock is looked at only while resting. Once the time is due, the same call falls through
  // to NeedUpdate and updates the buffers, so no call is lost in between.
  if (state == State::Blending && Time::Fixed() > nextUpdate) {
    nextUpdate = Time::Fixed() + updateFrequency;
    state = State::NeedUpdate;
  }
  if (state == State::NeedUpdate) {
    UpdateBuffers();
    state = State::UpdateTexture0;
  } else if (state != State::Blending) {
    UpdateTexture();
  }
}

void FogSystem::UpdateBuffers() {
  for (int side = 0; grid && side < kSideCount; ++side) UpdateBuffer(side);
}

void FogSystem::UpdateBuffer(int side) {
  const int forceBit = side == 0 ? Revealer::kBlue : Revealer::kRed;
  std::ranges::fill(visible[side], 0);
  for (const std::shared_ptr<Revealer>& revealer : revealers) {
    if (revealer->isActive && (revealer->force & forceBit) != 0) {
      grid->Reveal(*revealer, visible[side]);
    }
  }
  // The soft picture is only ever drawn.
  if (side == showForce && Graphics::IsAvailable()) grid->Blur(visible[side], blurred);
}

void FogSystem::UpdateTexture() {
  if (showForce < 0 || showForce >= kSideCount) {
    state = State::Blending;
  } else if (!texture0 || screenHeight != Screen::Height()) {
    // A new texture is filled at once from the sharp layer and the cycle ends here, without
    // passing through UpdateTexture0. The blurred layer is uploaded from the next cycle on.
    screenHeight = Screen::Height();
    texture0 = std::make_shared<Texture>(textureSize, textureSize);
    FillTexture(visible[showForce]);
    state = State::Blending;
  } else if (state == State::UpdateTexture0) {
    FillTexture(blurred);
    state = State::UpdateTexture1;
  } else {
    state = State::Blending;
  }
}

void FogSystem::FillTexture(const FogGrid::Layer& layer) {
  if (!Graphics::IsAvailable()) return;
  pixels.resize(layer.size());
  std::ranges::transform(layer, pixels.begin(), [](std::uint8_t red) { return Color32{red}; });
  texture0->SetPixels(pixels);
}

std::array<bool, FogSystem::kSideCount> FogSystem::IsVisible(Vec3 position) const {
  // One value answers both cases: true for both sides when everything is shown, false for both
  // when there is no grid yet.
  if (forceShowAll || !grid) return {forceShowAll, forceShowAll};
  const size_t index = grid->IndexOf(grid->CellAt(position));
  return {visible[0][index] != 0, visible[1][index] != 0};
}

void FogSystem::SetMyTeam() { showForce = Info::Game::Singleton().team == Team::Blue ? 0 : 1; }

}  // namespace kv

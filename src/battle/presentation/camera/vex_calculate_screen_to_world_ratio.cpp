#include "battle/presentation/camera/vex_calculate_screen_to_world_ratio.h"

#include "battle/presentation/gestures/floor.h"
#include "engine/render/camera.h"

namespace kv {
namespace {

constexpr float kMaxRayLength = 200;

}  // namespace

bool VexCalculateScreenToWorldRatio::GetRatio() {
  raito = Vec2(0);
  BoxCollider* floor = FindFloor("BoxCollider = null !!! ");
  const Camera* camera = Camera::Main();
  if (!floor || !camera) return false;

  const auto groundAt = [&](Vec2 pixel) {
    const std::optional<RaycastHit> hit =
        floor->Raycast(camera->ScreenPointToRay(pixel), kMaxRayLength);
    return hit ? hit->point : kZero;
  };
  const Vec2 size = camera->PixelSize();
  const Vec3 corner = groundAt({0, 0});
  raito =
      glm::abs(Vec2(groundAt({size.x, 0}).x - corner.x, groundAt({0, size.y}).z - corner.z)) / size;
  return true;
}

}  // namespace kv

// Two ways of leaving a moving thing's earlier states in view.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Material;
class RawImage;
class RenderTexture;
class Shader;
class SkinnedMeshRenderer;

// Blends the last few pictures of its camera into a ghosting image.
class ObjectTrailEffect final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  static constexpr int kHistoryLength = 3;

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

  float blurAmount = 0.8f;
  bool extraBlur = false;
  std::shared_ptr<RenderTexture> finalTexture;
  std::shared_ptr<RenderTexture> cameraTextrue;
  std::array<std::shared_ptr<RenderTexture>, kHistoryLength> rt;
  std::shared_ptr<Shader> mixShader;
  std::shared_ptr<Material> mixMaterial;
  Handle<RawImage> screen;
  int maxTime = 3;  // Frames that are passed over between two copies.
  int timer = 0;
  int rtIndex = 0;  // The next to be written.
  int initializeCount = 0;
  bool initialize = false;
};

// Leaves short-lived statues of the models below it, in the pose they had.
class SnapShot final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool CanBirth() const { return canBirth; }
  void SetCanBirth(bool can) { canBirth = can; }

 private:
  struct SnapShotRecord {
    std::vector<Handle<GameObject>> objs;
    double disTime = 0;
  };

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;

  void MakeAfterimage();
  void DropOldest();

  float liveTime = 0.3f;
  float birthInterval = 0.1f;
  std::deque<SnapShotRecord> snapShotList;
  std::vector<Handle<SkinnedMeshRenderer>> skinnedRenders;
  double lastBirth = 0;
  bool canBirth = true;
};

}  // namespace kv

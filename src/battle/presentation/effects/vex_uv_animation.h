// Steps meshes through the frames of a sprite sheet, left to right and then top to bottom.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kv {

class MeshRenderer;

class VexUVAnimation final : public Component {
 public:
  // Clamp is Normal that leaves its last frame showing.
  enum class LoopType { Normal, Clamp, Pingpong };

  static constexpr int kEndless = -1;
  static constexpr float kNoDelay = -1;

  LoopType currentLoopType = LoopType::Normal;
  std::vector<Handle<MeshRenderer>> mFilters;
  int clipWidthCount = 4;
  int clipHeightCount = 4;
  int totalClipCount = 16;
  float fps = 60;
  int loopCount = kEndless;
  bool isAutoStart = true;
  bool offRenderAfterAnimation = true;
  int startFrame = 0;  // Where later loops begin; the first begins at 0.
  int endFrame = 0;    // One past the last; 0 for the whole sheet.
  float preloopDelay = kNoDelay;

  void Describe(Fields& fields) override;

  void PlayAnimation();
  void StopAnimation();
  float Duration() const { return static_cast<float>(endFrame - startFrame) / fps; }

 private:
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Step();
  void CountLoop();
  void DrawFrame();
  void ShowRenderers(bool shown);

  std::vector<std::vector<Vec2>> originalUV;  // Per filter.
  int currentFrame = 0;
  bool isGoingbackward = false;
  float currentTime = 0;
  bool isPlaying = false;
  int currentLoopCount = 0;
  bool isFirstDelayed = false;
  float currentDelayTime = 0;
};

}  // namespace kv

/*
 * Plays a sprite sheet by rewriting the UVs of its meshes. OnFirstFrame keeps the UVs as they
 * were; from then on OnFrame measures time, Step picks the frame and DrawFrame maps the kept UVs
 * into that frame's cell. CountLoop ends the play through StopAnimation, which may also hide the
 * renderers.
 */
#include "battle/presentation/effects/vex_uv_animation.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace kv {

KV_COMPONENT(VexUVAnimation);

void VexUVAnimation::Describe(Fields& fields) {
  fields.Enum("currentLoopType", currentLoopType, {"Normal", "Clamp", "Pingpong"});
  fields.Reference("mFilters", mFilters);
  fields.Value("clipWidthCount", clipWidthCount);
  fields.Value("clipHeightCount", clipHeightCount);
  if (clipWidthCount < 1 || clipHeightCount < 1) fields.Fail("a sheet has at least one cell");
  fields.Value("totalClipCount", totalClipCount);
  fields.Value("fps", fps);
  fields.Value("loopCount", loopCount);
  fields.Value("isAutoStart", isAutoStart);
  fields.Value("offRenderAfterAnimation", offRenderAfterAnimation);
  fields.Value("startFrame", startFrame);
  fields.Value("endFrame", endFrame);
  fields.Value("preloopDelay", preloopDelay);
}

void VexUVAnimation::PlayAnimation() {
  constexpr float kLongOverdue = 1000;
  if (loopCount == 0) return;
  isPlaying = true;
  currentLoopCount = 0;
  // The resolved end is written back to the field, which Duration reads too.
  if (endFrame <= 0 || endFrame > totalClipCount) endFrame = totalClipCount;
  isGoingbackward = false;
  ShowRenderers(true);
  currentDelayTime = 0;
  isFirstDelayed = preloopDelay != kNoDelay;
  // With the frame at -1 and the time long overdue, the first step comes without waiting and lands
  // on frame 0.
  currentFrame = -1;
  currentTime = kLongOverdue;
}

void VexUVAnimation::StopAnimation() {
  isPlaying = false;
  if (currentLoopType != LoopType::Clamp && offRenderAfterAnimation) ShowRenderers(false);
}

void VexUVAnimation::OnEnabled() {
  if (isAutoStart && !isPlaying) PlayAnimation();
}

void VexUVAnimation::OnFirstFrame() {
  for (MeshRenderer* filter : mFilters) {
    // An entry is added even for a filter without a mesh, so that originalUV and mFilters share
    // their indices.
    std::vector<Vec2>& kept = originalUV.emplace_back();
    if (!filter || !filter->SharedMesh()) continue;
    for (const MeshVertex& vertex : filter->SharedMesh()->vertices) kept.push_back(vertex.uv);
  }
  if (isAutoStart) PlayAnimation();
  // PlayAnimation leaves the frame at -1, which names no cell, and DrawFrame needs one now.
  currentFrame = 0;
  DrawFrame();
}

void VexUVAnimation::OnFrame() {
  if (!isPlaying) return;
  if (isFirstDelayed) {
    // Tested before the time is added, and the frame that ends the delay still returns. With a
    // delay of 0.1 and frames of 0.04, the fourth frame ends it and the fifth steps.
    isFirstDelayed = currentDelayTime <= preloopDelay;
    currentDelayTime += Time::Delta();
    return;
  }
  // At most one step is taken per frame and leftover time is dropped, so a high fps is capped by
  // the frame rate.
  if (currentTime >= 1 / fps) {
    Step();
    currentTime = 0;
  }
  currentTime += Time::Delta();
}

void VexUVAnimation::Step() {
  currentFrame += isGoingbackward ? -1 : 1;
  if (currentLoopType != LoopType::Pingpong) {
    if (currentFrame >= endFrame) {
      currentFrame = startFrame;
      CountLoop();
    }
  } else if (currentFrame >= endFrame) {
    // The last frame is held for a second step before turning: an end of 4 gives 0 1 2 3 3 2 1 0.
    currentFrame = endFrame - 1;
    isGoingbackward = true;
  } else if (currentFrame == startFrame || (isGoingbackward && currentFrame < startFrame)) {
    currentFrame = startFrame;
    isGoingbackward = false;
    CountLoop();
  }
  // When the last loop has just ended nothing is drawn, so the mesh keeps the frame before the
  // wrap, which is what Clamp shows.
  if (isPlaying) DrawFrame();
}

void VexUVAnimation::CountLoop() {
  if (loopCount != kEndless && ++currentLoopCount >= loopCount) StopAnimation();
}

void VexUVAnimation::DrawFrame() {
  const Vec2 cells(clipWidthCount, clipHeightCount);
  // Rows count from the top but v grows upwards, hence the flip. In a 4 by 4 sheet, frame 5 is
  // cell (1, 2), and a kept UV of (1, 1) becomes (0.5, 0.75).
  const Vec2 cell(currentFrame % clipWidthCount,
                  clipHeightCount - 1 - currentFrame / clipWidthCount);
  for (size_t index = 0; index < std::min(mFilters.size(), originalUV.size()); ++index) {
    Mesh* mesh = mFilters[index] ? mFilters[index]->OwnMesh() : nullptr;
    const std::vector<Vec2>& kept = originalUV[index];
    // The kept UVs are looked up by vertex index, so both lists must be the same length.
    if (!mesh || mesh->vertices.size() != kept.size()) continue;
    for (const uint32_t vertex : mesh->indices)
      mesh->vertices[vertex].uv = (kept[vertex] + cell) / cells;
    mesh->Apply();
  }
}

void VexUVAnimation::ShowRenderers(bool shown) {
  for (MeshRenderer* filter : mFilters) {
    if (filter) filter->SetEnabled(shown);
  }
}

}  // namespace kv

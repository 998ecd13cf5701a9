/*
 * Gets the backdrop ready across several frames, polling once a frame, and does nothing where
 * there are no graphics.
 */
#include "lobby/stack/backdrop_loader.h"

#include "engine/core/resources.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprite.h"

namespace kv {

KV_COMPONENT(BackdropLoader);

Routine BackdropLoader::Load() {
  if (!Graphics::IsAvailable()) co_return;
  backdrop = Resources::Load<Sprite>("UI/Backdrop");
  while (backdrop && !backdrop->Prepare()) co_await NextFrame();
}

}  // namespace kv

/*
 * Works through the card pictures of all heroes first, then the stones, then the icons.
 */
#include "lobby/heroes/hero_picture_loader.h"

#include "engine/render/texture.h"
#include "foundation/tables/table_rows.h"

namespace kv {

KV_COMPONENT(HeroPictureLoader);

Routine HeroPictureLoader::Load() {
  static constexpr std::string (*kPaths[])(int) = {IconPath::HeroCard, IconPath::HeroStone,
                                                   IconPath::HeroIcon};
  for (const auto pathOf : kPaths) {
    for (int code = 1; code <= Data::kHeroCount; ++code) {
      co_await NextFrame();
      // The result is stored even if the load gave nothing, and the test then skips Prepare.
      if (const IconTexture& picture = pictures.emplace_back(LoadIcon(pathOf(code))))
        picture->Prepare();
    }
  }
}

}  // namespace kv

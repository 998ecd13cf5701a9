/*
 * Draws an emblem from one packed number, whose two fields serve as indexes into two lists of
 * sprites. An index past the end of its list hides that part alone.
 */
#include "lobby/widgets/mark.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"

namespace kv::UI {
namespace {

constexpr int kNoMark = -1;
constexpr int kPartBits = 6;
constexpr int kPartMask = (1 << kPartBits) - 1;

void ShowPart(Image& image, const std::vector<std::shared_ptr<Sprite>>& sprites, size_t index) {
  image.SetEnabled(index < sprites.size());
  if (index < sprites.size()) image.SetSprite(sprites[index]);
}

}  // namespace

KV_COMPONENT(Mark);

void Mark::Describe(Fields& fields) {
  fields.Reference("mark1", mark1);
  fields.Reference("mark2", mark2);
  fields.Resource("emblemBackArray", emblemBackArray);
  fields.Resource("emblemPatternArray", emblemPatternArray);
}

void Mark::Init(int mark) {
  SetActive(mark != kNoMark);
  if (mark == kNoMark) return;
  // A mark of 197 is 3 * 64 + 5, so it shows background 5 and pattern 3. A pattern field of 15 is
  // cut to 11.
  ShowPart(*mark1, emblemBackArray, mark & kPartMask);
  ShowPart(*mark2, emblemPatternArray,
           std::min(mark >> kPartBits & kPartMask, kMaxEmblemCount - 1));
}

}  // namespace kv::UI

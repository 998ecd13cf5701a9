// Sets how far one side of a stretched rectangle lies inside its anchor. The calls can be chained.
#pragma once

#include "engine/ui/rect_transform.h"

namespace kv::RectTransformExtensions {

inline RectTransform& Left(RectTransform& rt, float x) {
  rt.SetOffsets({x, rt.OffsetMin().y}, rt.OffsetMax());
  return rt;
}

inline RectTransform& Right(RectTransform& rt, float x) {
  rt.SetOffsets(rt.OffsetMin(), {-x, rt.OffsetMax().y});
  return rt;
}

inline RectTransform& Bottom(RectTransform& rt, float y) {
  rt.SetOffsets({rt.OffsetMin().x, y}, rt.OffsetMax());
  return rt;
}

inline RectTransform& Top(RectTransform& rt, float y) {
  rt.SetOffsets(rt.OffsetMin(), {rt.OffsetMax().x, -y});
  return rt;
}

}  // namespace kv::RectTransformExtensions

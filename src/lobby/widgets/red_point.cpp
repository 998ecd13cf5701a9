/*
 * Keeps one manager that knows the pending news and the badges that stand for it. A badge
 * registers and checks itself once on creation; after that, a change to `checker` shows only when
 * ActiveRedPointObect is called.
 */
#include "lobby/widgets/red_point.h"

#include "engine/core/fields.h"
#include "engine/core/global_reset.h"
#include "engine/ui/image.h"

namespace kv {
namespace {

RedPointManager manager;
const GlobalReset kReset([] { manager.Clear(); });

}  // namespace

KV_COMPONENT(RedPoint);

void RedPoint::Describe(Fields& fields) {
  fields.Value("checkType", checkType);
  fields.Value("additionalCheckValue", additionalCheckValue);
  fields.Reference("image", image);
}

void RedPoint::OnCreated() {
  if (!image) image = GetComponent<Image>();
  manager.Register(*this, static_cast<uint32_t>(checkType));
  Check();
}

void RedPoint::Check() {
  if (image) image->SetEnabled((manager.checker & static_cast<uint32_t>(checkType)) != 0);
}

RedPointManager& RedPointManager::Singleton() { return manager; }

void RedPointManager::Register(RedPoint& point, uint32_t types) {
  for (size_t i = 0; i + 1 < lists.size(); ++i) {
    // Bit i files the badge in list i, so AlarmCheckType and CheckType must keep the same order:
    // mainQuest is 4 in one and 1 << 4 in the other.
    if (types >> i & 1) lists[i].emplace_back(&point);
  }
  lists.back().emplace_back(&point);
}

void RedPointManager::ActiveRedPointObect(AlarmCheckType type) {
  std::vector<Handle<RedPoint>>& points = lists.at(static_cast<size_t>(type));
  // Drops destroyed badges first, as the loop below uses each handle untested.
  std::erase_if(points, [](const Handle<RedPoint>& point) { return !point; });
  for (const Handle<RedPoint>& point : points) {
    if (point->Object().IsActiveInHierarchy()) point->Check();
  }
}

}  // namespace kv

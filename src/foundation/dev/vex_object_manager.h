// A pool of a fixed number of objects, each made at its first use and then kept.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "foundation/tables/build_option_define.h"

namespace kv {

template <class T>
concept VexInitDestroy = requires(T& object) {
  object.OnInit();
  object.OnDestroy();
};

template <VexInitDestroy T>
class VexObjectManager {
 public:
  static constexpr size_t kMaxCount = 2000;

  // The object of the lowest free slot; null when all are in use.
  T* Get() {
    while (minimunNum < kMaxCount && slots[minimunNum].inUse) ++minimunNum;
    if (minimunNum == kMaxCount) {
      if (BuildOptionDefine::useDebugLog) Log::Warning("ReachedEnd");
      return nullptr;
    }
    Slot& slot = slots[minimunNum];
    slot.inUse = true;
    if (!slot.object) slot.object = std::make_unique<T>();
    slot.object->OnInit();
    ++totalUsedCount;
    return slot.object.get();
  }

  // Does nothing for an object that is back in the pool already.
  void Dispose(T* obj) {
    const auto slot = std::ranges::find_if(
        slots, [obj](const Slot& candidate) { return obj && candidate.object.get() == obj; });
    if (slot == slots.end()) {
      if (BuildOptionDefine::useDebugLog)
        Log::Warning("list에 없는 객체를 없애려고 하고 있습니다.");
      return;
    }
    if (!slot->inUse) return;
    slot->inUse = false;
    obj->OnDestroy();
    --totalUsedCount;
    minimunNum = std::min<size_t>(minimunNum, slot - slots.begin());
  }

  int TotalUsedCount() const { return totalUsedCount; }

 private:
  struct Slot {
    std::unique_ptr<T> object;
    bool inUse = false;
  };

  std::vector<Slot> slots = std::vector<Slot>(kMaxCount);
  size_t minimunNum = 0;  // No slot below it is free.
  int totalUsedCount = 0;
};

}  // namespace kv

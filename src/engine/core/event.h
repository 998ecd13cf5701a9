// A list of listeners, bound by code or by a layout (see Fields).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"

namespace kv {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) { listeners.push_back(std::move(listener)); }

  // The listener is skipped once its owner is gone.
  void Add(const Trackable* owner, Listener listener) {
    Add(WhileAlive(owner, std::move(listener)));
  }

  void Clear() { listeners.clear(); }
  bool IsEmpty() const { return listeners.empty(); }

  // Walks a copy, so a listener may change the list.
  void Invoke(Args... arguments) const {
    for (const Listener& listener : std::vector(listeners)) listener(arguments...);
  }

 private:
  std::vector<Listener> listeners;
};

}  // namespace kv

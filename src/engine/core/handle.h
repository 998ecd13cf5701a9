// A pointer that reads as empty once its target is gone. Main thread only.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace kv {

// Shared by a target and its handles, and freed by the last of them.
struct Liveness {
  int holders = 1;
  bool alive = true;

  static void Release(Liveness* liveness);
};

// Base of whatever a Handle can point at. A copy is a new target.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) {}
  Trackable& operator=(const Trackable&) { return *this; }

 protected:
  ~Trackable() { ExpireHandles(); }

  // Empties every handle taken so far, as a pooled object does between two uses.
  void ExpireHandles() {
    if (!liveness) return;
    liveness->alive = false;
    Liveness::Release(std::exchange(liveness, nullptr));
  }

 private:
  template <class T>
  friend class Handle;

  Liveness* Share() const {
    if (!liveness) liveness = new Liveness;
    ++liveness->holders;
    return liveness;
  }

  mutable Liveness* liveness = nullptr;
};

// Used like a T*, which it converts to and from. T may be incomplete except where a handle is made.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target)
      : target(target),
        liveness(target ? static_cast<const Trackable*>(target)->Share() : nullptr) {}
  Handle(const Handle& other) : target(other.target), liveness(other.liveness) {
    if (liveness) ++liveness->holders;
  }
  Handle(Handle&& other) noexcept
      : target(other.target), liveness(std::exchange(other.liveness, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(target, other.target);
    std::swap(liveness, other.liveness);
    return *this;
  }
  ~Handle() {
    if (liveness) Liveness::Release(liveness);
  }

  T* Get() const { return liveness && liveness->alive ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* target = nullptr;
  Liveness* liveness = nullptr;
};

// Wraps a callback so that it does nothing once `owner` is gone.
template <class Owner, class Callback>
auto WhileAlive(Owner* owner, Callback callback) {
  return [alive = Handle<Owner>(owner), callback = std::move(callback)](auto&&... arguments) {
    if (alive) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace kv

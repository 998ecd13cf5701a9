// What to do when the server has answered a request.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/json_fwd.h"

namespace kv {

// A reply can arrive after the screen that asked has gone, so a callback that touches a component
// names it as its owner and is skipped once that is destroyed:
//
//   server.ShopBuy(id, {this, [this](int code, const Json& reply) { ... }});
class ReplyCallback {
 public:
  using Function = std::function<void(int code, const Json& reply)>;

  ReplyCallback() = default;
  ReplyCallback(std::nullptr_t) {}
  template <std::invocable<int, const Json&> F>
  requires(!std::same_as<F, ReplyCallback>) ReplyCallback(F function)
      : function(std::move(function)) {}
  ReplyCallback(Component* owner, Function function)
      : owner(Handle<Component>(owner)), function(std::move(function)) {}

  explicit operator bool() const { return static_cast<bool>(function); }

  void operator()(int code, const Json& reply) const {
    if (function && (!owner || *owner)) function(code, reply);
  }

 private:
  std::optional<Handle<Component>> owner;
  Function function;
};

}  // namespace kv

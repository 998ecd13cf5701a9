// Which method of an agent class serves each action and decorator.
#pragma once

#include <array>
#include <functional>

#include "ai/runtime/outline.h"

namespace kv {

class VexAIBase;

class Bindings {
 public:
  using Handler = TreeResult (*)(VexAIBase& agent, const NodeOutline& node);

  struct Slot {
    Handler init = nullptr;  // Runs before a node's first tick. Only its Failure counts.
    Handler tick = nullptr;
  };

  const Slot& operator[](int id) const { return slots[id]; }

  // A method takes the node, for its text or loop key, or nothing.
  template <class Agent, auto tick, auto init = nullptr>
  void Bind(auto id) {
    Slot& slot = slots[static_cast<int>(id)];
    slot.tick = Call<Agent, tick>;
    if constexpr (!std::is_null_pointer_v<decltype(init)>) slot.init = Call<Agent, init>;
  }

 private:
  template <class Agent, auto method>
  static TreeResult Call(VexAIBase& agent, [[maybe_unused]] const NodeOutline& node) {
    if constexpr (std::is_invocable_v<decltype(method), Agent&>) {
      return (static_cast<Agent&>(agent).*method)();
    } else {
      return (static_cast<Agent&>(agent).*method)(node);
    }
  }

  std::array<Slot, BLUnitAI::kIdCount> slots;
};

// For an agent's GetBindings, with `Agent` and `bindings` in scope. They pair an id with the
// methods of the same name, so that the two cannot drift apart.
#define KV_ACTION(Name) bindings.Bind<Agent, &Agent::Tick##Name##Action>(BLUnitAI::ActionType::Name)
#define KV_ACTION_WITH_INIT(Name)                                               \
  bindings.Bind<Agent, &Agent::Tick##Name##Action, &Agent::Init##Name##Action>( \
      BLUnitAI::ActionType::Name)
#define KV_DECORATOR(Name) \
  bindings.Bind<Agent, &Agent::Tick##Name##Decorator>(BLUnitAI::DecoratorType::Name)

}  // namespace kv

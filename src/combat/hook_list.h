// A list of callbacks that may be changed by the very callbacks it is running.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <utility>

namespace kv {

// Names one added hook, for taking it off again. No hook is ever given `None`.
enum class HookToken { None };

template <class... Args>
class HookList {
 public:
  using Hook = std::function<void(Args...)>;

  HookToken Add(Hook hook) {
    const auto token = static_cast<HookToken>(++addedCount);
    entries.push_back({token, std::move(hook)});
    return token;
  }

  void Remove(HookToken token) {
    for (Entry& entry : entries) {
      if (entry.token == token) entry.token = HookToken::None;
    }
    Sweep();
  }

  void Clear() {
    for (Entry& entry : entries) entry.token = HookToken::None;
    Sweep();
  }

  bool IsEmpty() const { return std::ranges::all_of(entries, &Entry::IsRemoved); }

  // Runs the hooks in the order of adding. One added meanwhile waits for the next call, and one
  // removed meanwhile does not run.
  void operator()(Args... args) {
    ++callDepth;
    auto entry = entries.begin();
    for (size_t left = entries.size(); left > 0; --left, ++entry) {
      if (!entry->IsRemoved()) entry->hook(args...);
    }
    --callDepth;
    Sweep();
  }

 private:
  struct Entry {
    HookToken token;
    Hook hook;

    bool IsRemoved() const { return token == HookToken::None; }
  };

  // A running hook must not be destroyed, so removed entries stay until no call is under way.
  void Sweep() {
    if (callDepth == 0) entries.remove_if(std::mem_fn(&Entry::IsRemoved));
  }

  std::list<Entry> entries;
  int addedCount = 0;
  int callDepth = 0;
};

}  // namespace kv

/*
 * Calls the per-frame hooks on running components in rank order. Enlist sends a component that has
 * not started to newcomers, and one that has to the arrivals of its hook lists. Run gives
 * newcomers their first-frame hook, then Visit admits the arrivals, makes the calls and drops
 * entries that are no longer wanted.
 */
#include "engine/core/frame_hooks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/global_reset.h"

namespace kv {
namespace {

struct Entry {
  std::pair<int, uint64_t> rank;  // Order, then age.
  Handle<Component> component;

  bool operator<(const Entry& other) const { return rank < other.rank; }
};

// Arrivals are kept apart so that a hook can enable components while its list is being walked.
struct HookList {
  std::vector<Entry> members;
  std::vector<Entry> arrivals;

  void AdmitArrivals() {
    if (arrivals.empty()) return;
    std::sort(arrivals.begin(), arrivals.end());
    const auto first = members.insert(members.end(), arrivals.begin(), arrivals.end());
    // Both parts are sorted, so a merge restores the order without sorting the whole list.
    std::inplace_merge(members.begin(), first, members.end());
    arrivals.clear();
  }
};

std::array<HookList, 5> lists;
std::vector<Entry> newcomers;  // Enabled, and still owed their first-frame hook.

const GlobalReset kReset([] {
  lists = {};
  newcomers.clear();
});

}  // namespace

void FrameHooks::Enlist(Component& component) {
  if (component.started) {
    Subscribe(component);
  } else {
    newcomers.push_back({{component.Order(), component.serial}, &component});
  }
}

void FrameHooks::Subscribe(Component& component) {
  static_assert(lists.size() == Component::kHookCount);
  for (int hook = 0; hook < Component::kHookCount; ++hook) {
    // A set listedHooks bit means that an entry exists. A component disabled and enabled again
    // before the next Visit still has its entry, and so is not listed twice.
    if ((component.listedHooks | component.unwantedHooks) >> hook & 1) continue;
    component.listedHooks |= 1 << hook;
    lists[hook].arrivals.push_back({{component.Order(), component.serial}, &component});
  }
}

void FrameHooks::StartNewcomers() {
  // A first-frame hook may enable more components, so this goes on until none are left. Taking the
  // batch out first keeps such additions from disturbing the walk.
  while (!newcomers.empty()) {
    std::vector<Entry> batch = std::exchange(newcomers, {});
    std::sort(batch.begin(), batch.end());
    for (const Entry& entry : batch) {
      Component* component = entry.component;
      if (!component || !component->running || component->started) continue;
      // Set before the hook, so that an Enlist made inside it goes to Subscribe and not back to
      // newcomers.
      component->started = true;
      Subscribe(*component);
      component->OnFirstFrame();
    }
  }
}

void FrameHooks::Run(Component::Hook hook, void (Component::*call)()) {
  StartNewcomers();
  Visit(hook, call);
}

void FrameHooks::Visit(Component::Hook hook, void (Component::*call)()) {
  HookList& list = lists[hook];
  list.AdmitArrivals();

  const int bit = 1 << hook;
  bool anyLeft = false;
  for (Entry& entry : list.members) {
    Component* component = entry.component;
    if (component && component->running) (component->*call)();
    // Checked again because the call itself may have disabled the component or marked the hook as
    // unwanted.
    if (component && component->running && !(component->unwantedHooks & bit)) continue;
    if (component) component->listedHooks &= ~bit;
    entry.component = nullptr;
    anyLeft = true;
  }
  if (anyLeft) std::erase_if(list.members, [](const Entry& entry) { return !entry.component; });
}

}  // namespace kv

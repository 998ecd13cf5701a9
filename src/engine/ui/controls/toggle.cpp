#include "engine/ui/controls/toggle.h"

#include "engine/core/fields.h"

namespace kv {

KV_COMPONENT(Toggle);
KV_COMPONENT(ToggleGroup);

void Toggle::SetIsOn(bool on) { Change(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Change(on, false); }

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (group)
    std::erase_if(group->members,
                  [this](const Toggle* member) { return !member || member == this; });
  group = newGroup;
  if (group) group->members.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (IsInteractable() && !mustStayOn) SetIsOn(!isOn);
}

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Value("isOn", isOn);
  fields.Reference("shownWhenOn", shownWhenOn);
  fields.Reference("shownWhenOff", shownWhenOff);
  fields.Reference("group", group);
  fields.Listeners("onValueChanged", onValueChanged);
  fields.Handler("SetIsOn", &Toggle::SetIsOn);
  if (fields.IsLoading()) SetGroup(group);
}

void Toggle::OnCreated() { ShowState(); }

void Toggle::OnEnabled() {
  awaitsPreLayout = true;
  List(Object());
}

void Toggle::OnDisabled() { Unlist(); }

void Toggle::PrepareLayout() {
  if (!std::exchange(awaitsPreLayout, false)) return;
  Unlist();
  OnPreLayout();
}

void Toggle::Change(bool on, bool notify) {
  if (std::exchange(isOn, on) == on) return;
  ShowState();
  if (on && group) {
    for (Toggle* member : std::vector(group->members)) {
      if (member && member != this) member->Change(false, notify);
    }
  }
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
  if (shownWhenOn) shownWhenOn->SetActive(isOn);
  if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* member : members) {
    if (member && member->IsOn()) return member;
  }
  return nullptr;
}

void ToggleGroup::Describe(Fields& fields) { fields.Value("allowSwitchOff", allowSwitchOff); }

}  // namespace kv

// A control that is on or off, and the group in which only one is on.
#pragma once

#include <vector>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/layout.h"

namespace kv {

class ToggleGroup;

class Toggle : public Selectable, public LayoutController {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);  // Tells the listeners if it is a change.
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* Group() const { return group; }
  void SetGroup(ToggleGroup* newGroup);

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  // An override must call these.
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Once after each enabling, just before the frame is laid out.
  virtual void OnPreLayout() {}

 private:
  void PrepareLayout() override;
  void Change(bool on, bool notify);
  void ShowState();

  bool isOn = false;
  Handle<GameObject> shownWhenOn;
  Handle<GameObject> shownWhenOff;
  Handle<ToggleGroup> group;
  bool awaitsPreLayout = false;
};

class ToggleGroup final : public Component {
 public:
  // The member that is on; null if none is.
  Toggle* ActiveToggle() const;

  void Describe(Fields& fields) override;

 private:
  friend class Toggle;

  bool allowSwitchOff = false;  // Whether a tap on the member that is on turns it off.
  std::vector<Handle<Toggle>> members;
};

}  // namespace kv

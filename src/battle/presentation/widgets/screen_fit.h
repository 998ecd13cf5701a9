// Components that fit a layout to the shape of the screen, and an invisible touch catcher.
#pragma once

#include "engine/ui/graphic.h"

namespace kv {

// Makes its canvas keep the reference height on a wide screen, and the width on a narrow one.
class DynamicUIResolution final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { StartRoutine(MatchTwice()); }

  Routine MatchTwice();
  void Match();

  bool force = false;  // Leaves the scaler as the layout set it.
};

// Keeps its rectangle clear of a notch at either side.
class SafeArea final : public UiElement {
 public:
  void UpdateSafeArea();
};

enum class AreaUpdateTiming {
  OnReciveMessage = 1,
  Created = 2,
  Enabled = 4,
  FirstFrame = 8,
  Frame = 16,
  FixedStep = 32,
};

// Updates every SafeArea below it, at the chosen moments.
class SafeAreaController final : public Component {
 public:
  void UpdateSafeArea();
  bool HaveMask(AreaUpdateTiming mask) const { return updateTimming & static_cast<int>(mask); }

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { UpdateAt(AreaUpdateTiming::Created); }
  void OnEnabled() override { UpdateAt(AreaUpdateTiming::Enabled); }
  void OnFirstFrame() override { UpdateAt(AreaUpdateTiming::FirstFrame); }
  void OnFrame() override { UpdateAt(AreaUpdateTiming::Frame); }
  void OnFixedStep() override { UpdateAt(AreaUpdateTiming::FixedStep); }

  void UpdateAt(AreaUpdateTiming moment);

  int updateTimming =
      static_cast<int>(AreaUpdateTiming::Enabled) | static_cast<int>(AreaUpdateTiming::FirstFrame);
};

// Shrinks its object on a screen wider than 16:9.
class AutoWide final : public Component {
 private:
  void OnFirstFrame() override;
};

// Draws nothing, but catches touches.
class EmptyGraphic final : public Graphic {};

}  // namespace kv

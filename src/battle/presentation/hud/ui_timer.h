// A clock of sprite digits, which turns to an alert for its last ten seconds.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace kv {

class Image;
class Sprite;

class UITimer final : public Component {
 public:
  void TimeUpdate(float setTime);
  // Swells the clock with the fraction of each second, for as long as it runs.
  Routine CoScale();
  bool IsFinal() const { return isFinal; }

  void Describe(Fields& fields) override;

 private:
  enum Place { kTenMinutes, kMinutes, kTenSeconds, kSeconds, kTenths, kHundredths, kPlaceCount };
  using Sprites = std::array<std::shared_ptr<Sprite>, 11>;  // The digits, then the separator.

  void OnFirstFrame() override { TimeUpdate(fTime); }
  void OnFrame() override;

  std::array<Image*, kPlaceCount> img{};
  std::vector<Image*> dot;
  Sprites sourceNormal;
  Sprites sourceAlert;
  float fTime = 0;

  std::array<int, kPlaceCount> time{};
  bool isFinal = false;
};

}  // namespace kv

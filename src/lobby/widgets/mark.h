// An emblem made of a background and a pattern, both packed into one number.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace kv {
class Image;
class Sprite;
}  // namespace kv

namespace kv::UI {

class Mark final : public Component {
 public:
  static constexpr int kMaxEmblemCount = 12;

  // The low six bits choose the background and the next six the pattern; -1 hides the emblem.
  void Init(int mark);

  void Describe(Fields& fields) override;

 private:
  Image* mark1 = nullptr;
  Image* mark2 = nullptr;
  std::vector<std::shared_ptr<Sprite>> emblemBackArray;
  std::vector<std::shared_ptr<Sprite>> emblemPatternArray;
};

}  // namespace kv::UI

// Shows the hero's passive skill, and opens and closes the panel that explains it.
#pragma once

#include "engine/core/component.h"

namespace kv {

class RawImage;
class Text;

class UIButtonPassive final : public Component {
 public:
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  GameObject* infoView = nullptr;
  RawImage* icon = nullptr;
  Text* title = nullptr;
  Text* description = nullptr;
  bool isInitialize = false;
};

}  // namespace kv

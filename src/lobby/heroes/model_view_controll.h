// Lets a drag anywhere on the screen turn the child "Model", which the child "Camera" looks at.
#pragma once

#include "engine/core/component.h"

namespace kv {

class ModelViewControll final : public Component {
 public:
  // Frames the hero of that code with a flat camera, and turns the model to face it.
  void CameraUpdate(int champId);

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  // The finger may lift while the view is hidden.
  void OnEnabled() override { isDrag = false; }
  void OnFrame() override;

  float speed = 1;  // Degrees for each pixel dragged and second of frame time.
  Vec3 defaultPos{0, 1.22f, -2.5f};
  GameObject* model = nullptr;
  GameObject* modelCamera = nullptr;
  bool isDrag = false;
  Vec2 oldMousePosition{0};
};

}  // namespace kv

// The effect viewer: a tap on the ground plays the chosen effect, and a drag launches it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/debug_gui/gui.h"

namespace kv {

class ParticleSystem;

class EffectTestScene final : public GuiPanel {
 public:
  std::vector<GameObject*> templates;
  Handle<GameObject> chosen;
  Handle<GameObject> lastPlayed;
  bool isAliveObject = false;
  std::string fps;
  Vec3 startPos{0};
  Vec3 endPos{0};
  bool isTouched = false;        // The pointer came down on the ground and is still held.
  Handle<ParticleSystem> curPS;  // Of the last effect that was tapped.
  float projectileSpeed = 1;

  void OnGui() override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Routine CountFrames();
  Routine PlayAt(Vec3 point);
  Routine Launch();

  Handle<GameObject> templateShelf;  // An inactive object whose children are the templates.
};

}  // namespace kv

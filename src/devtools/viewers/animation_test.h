// The animation viewer: shows one character, and plays and blends its clips. Its parent object is
// the camera's rig, which a drag turns and the wheel moves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/debug_gui/gui.h"

namespace kv {

class ClipPlayer;
class Template;
struct ClipState;

class AnimationTest final : public GuiPanel {
 public:
  Handle<GameObject> unit;
  std::vector<std::shared_ptr<Template>> templates;
  std::vector<std::string> aniNameList;
  bool clicked = false;
  Vec2 oldPos{0};
  std::string selectChamp = "Select Champ";
  bool openPopup = false;
  bool showDetail = false;

  // Lists the unit's clips, puts attacks and skills on layers of their own, and starts "Idle".
  void InitUnit();

  void OnGui() override;
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  // True when one was picked.
  bool DrawTemplateList();
  void DrawClipRow(ClipState& clip);

  Handle<ClipPlayer> player;
};

}  // namespace kv

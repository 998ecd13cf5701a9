// Developer panels, described afresh every frame. Unlike the rest of the engine they measure in
// pixels from the top left. Texts are drawn verbatim, and equal captions are separate controls.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"

namespace kv {

// A component that shows developer controls: `OnGui` runs once a frame while it is enabled.
class GuiPanel : public Component {
 public:
  virtual void OnGui() = 0;

 protected:
  // An override must call these.
  void OnEnabled() override;
  void OnDisabled() override;
};

// Call these from `OnGui`. Controls that take a value return true when they changed it.
namespace Gui {

// Controls at a fixed place on the screen.
void Label(Rect area, std::string_view text, Color color = kWhite);
bool Button(Rect area, std::string_view caption);
bool Toggle(Rect area, std::string_view caption, bool& value);
bool Slider(Rect area, float& value, float min, float max);

// Plain shapes, over every panel.
void Fill(Rect area, Color color);
void Line(Vec2 from, Vec2 to, Color color, float width = 1);

// Controls that stack downward: in the open window, or else from the screen's top left.
// A width of 0 fits the caption.
void Label(std::string_view text, Color color = kWhite);
bool Button(std::string_view caption, float width = 0);
bool Toggle(std::string_view caption, bool& value);
bool Slider(float& value, float min, float max, float width);
// Puts the next control beside the last one.
void SameLine();
// Shown while the pointer rests on the last control.
void Tooltip(std::string_view text);

// A window that can be moved and resized; `area` follows it.
void Window(std::string_view title, Rect& area, const std::function<void()>& contents);

// Scrolling rows, each one line high, that fill the window but for one row of controls below.
// `drawRow` is called only for the rows in view.
void List(int rowCount, bool scrollToEnd, const std::function<void(int)>& drawRow);

// Whether the primary pointer is pressed on a panel, or was lifted from one this frame.
bool HoldsPointer();

}  // namespace Gui
}  // namespace kv

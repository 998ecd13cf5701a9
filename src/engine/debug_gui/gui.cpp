/*
 * Draws debug panels with Dear ImGui, whose controls are issued anew every frame. RunPanels clears
 * the frame's state and calls the panels; the first control starts the ImGui frame through Use,
 * and RunPanels closes it, so controls belong inside OnGui. A frame without controls starts
 * nothing and draws nothing. Interactive controls and windows record their areas, from which
 * GuiFrame decides whether a press belongs to the GUI.
 */
#include "engine/debug_gui/gui.h"

#include <imgui.h>

#include <bit>

#include "engine/core/global_reset.h"
#include "engine/debug_gui/gui_context.h"
#include "engine/debug_gui/gui_frame.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace kv {
namespace {

// The desktop fills the screen, so it must not rise above the other windows when it is clicked.
constexpr ImGuiWindowFlags kDesktopFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse;

struct State {
  std::unique_ptr<GuiContext> context;
  bool inUse = false;  // Whether any panel has shown something this frame.
  int nextId = 0;
  // In GUI coordinates, with y counted from the top. Kept until the next RunPanels.
  std::vector<Rect> covered;
  bool holdsPointer = false;
} state;

std::vector<GuiPanel*> panels;

// Leaves `panels` alone, since panels enter and leave that list themselves.
const GlobalReset kReset([] { state = {}; });

ImVec2 ToGui(Vec2 v) { return {v.x, v.y}; }
// Takes the bytes as they lie, so Color32 must keep the byte order of ImU32.
ImU32 ToGui(Color color) { return std::bit_cast<ImU32>(Color32::From(color)); }
Rect AreaOf(ImVec2 corner, ImVec2 size) { return {corner.x, corner.y, size.x, size.y}; }

// Begins the frame at the first control. Controls outside a window lie on an unseen one that fills
// the screen.
void Use(std::string_view text = {}) {
  if (!state.context) state.context = std::make_unique<GuiContext>();
  // Stands before the early return, because the text of later controls must be noted too.
  state.context->NoteText(text);
  if (std::exchange(state.inUse, true)) return;
  state.context->BeginFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ToGui(Screen::Size()));
  ImGui::Begin("Desktop", nullptr, kDesktopFlags);
}

// Controls are known by their turn, never by their caption, which the library would interpret.
std::string NextId() { return "##" + std::to_string(state.nextId++); }

bool Covering(bool result) {
  // Reads ImGui's last item, so it must follow its control directly.
  state.covered.push_back(AreaOf(ImGui::GetItemRectMin(), ImGui::GetItemRectSize()));
  return result;
}

ImVec2 SizeOf(std::string_view text) {
  return ImGui::CalcTextSize(text.data(), text.data() + text.size());
}

bool CaptionedButton(std::string_view caption, ImVec2 size) {
  const bool pressed = ImGui::Button(NextId().c_str(), size);
  const Vec2 centre = AreaOf(ImGui::GetItemRectMin(), ImGui::GetItemRectSize()).Center();
  const ImVec2 textSize = SizeOf(caption);
  const ImVec4 clip(centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
                    centre.y + size.y / 2);
  // Centres the caption, but never starts it left of the button. On a button from 0 to 100, a text
  // 60 wide starts at 20; one 140 wide would start at -20, so it starts at 0 and is clipped at the
  // right.
  const ImVec2 corner(std::max(centre.x - textSize.x / 2, clip.x), centre.y - textSize.y / 2);
  ImGui::GetWindowDrawList()->AddText(nullptr, 0, corner, ToGui(kWhite), caption.data(),
                                      caption.data() + caption.size(), 0, &clip);
  // The caption went straight to the draw list and made no item, so the last item is still the
  // button.
  return Covering(pressed);
}

// Makes a control at a fixed place, without disturbing those that stack.
template <class Control>
bool At(Rect area, Control control) {
  // Must come before the cursor is read, as it opens the window that the cursor belongs to.
  Use();
  const ImVec2 cursor = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(ToGui(area.Min()));
  const bool result = control();
  ImGui::SetCursorScreenPos(cursor);
  return result;
}

}  // namespace

void GuiPanel::OnEnabled() { panels.push_back(this); }
void GuiPanel::OnDisabled() { std::erase(panels, this); }

void GuiFrame::Begin() {
  // Decided at the press and kept through the release, so a drag that began on the GUI stays with
  // it when the pointer leaves.
  if (Input::PointerDown()) {
    state.holdsPointer = Covers(Input::PointerPosition());
  } else if (!Input::PointerHeld() && !Input::PointerUp()) {
    state.holdsPointer = false;
  }
}

void GuiFrame::RunPanels() {
  state.inUse = false;
  // ImGui ties a press or a drag to an id. Counting from 0 again gives a control last frame's id,
  // as long as the same controls come before it.
  state.nextId = 0;
  state.covered.clear();
  // Runs over a copy, because OnGui may enable or disable panels and so change the list.
  for (GuiPanel* panel : std::vector(panels)) {
    if (panel->IsActiveAndEnabled()) panel->OnGui();
  }
  if (!state.inUse) return;
  // Closes the desktop window that Use began.
  ImGui::End();
  state.context->EndFrame();
}

void GuiFrame::Draw(const Material& material) {
  if (state.inUse) state.context->Draw(material);
}

bool GuiFrame::Covers(Vec2 screenPoint) {
  // Screen points count y from the bottom: on a screen 1080 high, 1000 becomes 80.
  const Vec2 point(screenPoint.x, Screen::Size().y - screenPoint.y);
  return std::ranges::any_of(state.covered, [point](Rect area) { return area.Contains(point); });
}

namespace Gui {

void Label(Rect area, std::string_view text, Color color) {
  Use(text);
  // Wraps at the area's width. It records no area, so a press on the text alone does not count as
  // on the GUI.
  ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToGui(area.Min()), ToGui(color), text.data(),
                                      text.data() + text.size(), area.width);
}

bool Button(Rect area, std::string_view caption) {
  Use(caption);
  return At(area, [&] { return CaptionedButton(caption, ToGui(area.Size())); });
}

bool Toggle(Rect area, std::string_view caption, bool& value) {
  return At(area, [&] { return Toggle(caption, value); });
}

bool Slider(Rect area, float& value, float min, float max) {
  return At(area, [&] { return Slider(value, min, max, area.width); });
}

void Fill(Rect area, Color color) {
  Use();
  // The foreground list lies above all windows, whatever order the calls come in.
  ImGui::GetForegroundDrawList()->AddRectFilled(ToGui(area.Min()), ToGui(area.Max()), ToGui(color));
}

void Line(Vec2 from, Vec2 to, Color color, float width) {
  Use();
  ImGui::GetForegroundDrawList()->AddLine(ToGui(from), ToGui(to), ToGui(color), width);
}

void Label(std::string_view text, Color color) {
  Use(text);
  ImGui::PushStyleColor(ImGuiCol_Text, ToGui(color));
  // An empty view may hold a null pointer, so an empty literal is passed instead.
  ImGui::TextUnformatted(text.empty() ? "" : text.data(),
                         text.empty() ? nullptr : text.data() + text.size());
  ImGui::PopStyleColor();
}

bool Button(std::string_view caption, float width) {
  Use(caption);
  // Without a positive width the button fits its caption: a text 40 wide with a padding of 4 gives
  // 48.
  if (width <= 0) width = SizeOf(caption).x + 2 * ImGui::GetStyle().FramePadding.x;
  return CaptionedButton(caption, {width, ImGui::GetFrameHeight()});
}

bool Toggle(std::string_view caption, bool& value) {
  Use(caption);
  bool changed = Covering(ImGui::Checkbox(NextId().c_str(), &value));
  if (caption.empty()) return changed;
  ImGui::SameLine();
  Label(caption);
  // The last item is now the caption, so a click on it toggles as well and its area is recorded.
  if (Covering(ImGui::IsItemClicked())) {
    value = !value;
    changed = true;
  }
  return changed;
}

bool Slider(float& value, float min, float max, float width) {
  Use();
  ImGui::SetNextItemWidth(width);
  // The empty format hides the number, and NoRoundToFormat keeps the value from being rounded to
  // it.
  return Covering(ImGui::SliderFloat(NextId().c_str(), &value, min, max, "",
                                     ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat));
}

void SameLine() {
  Use();
  ImGui::SameLine();
}

void Tooltip(std::string_view text) {
  Use(text);
  // Belongs to the control made just before. The text is passed as an argument, so a '%' in it is
  // not read as a format.
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%.*s", static_cast<int>(text.size()), text.data());
}

void Window(std::string_view title, Rect& area, const std::function<void()>& contents) {
  Use(title);
  // Applies only when the window appears, so the player can move and resize it afterwards; `area`
  // is updated with the result below.
  ImGui::SetNextWindowPos(ToGui(area.Min()), ImGuiCond_Appearing);
  ImGui::SetNextWindowSize(ToGui(area.Size()), ImGuiCond_Appearing);
  if (ImGui::Begin(std::string(title).c_str(), nullptr, ImGuiWindowFlags_NoCollapse)) contents();
  area = AreaOf(ImGui::GetWindowPos(), ImGui::GetWindowSize());
  state.covered.push_back(area);
  // ImGui requires End even when Begin returns false.
  ImGui::End();
}

void List(int rowCount, bool scrollToEnd, const std::function<void(int)>& drawRow) {
  Use();
  const float rowHeight = ImGui::GetTextLineHeightWithSpacing();
  // The negative height leaves room for one line of controls below the list.
  ImGui::BeginChild(NextId().c_str(), {0, -ImGui::GetFrameHeightWithSpacing()});
  ImGuiListClipper clipper;
  // Only rows in view are drawn, which needs every row to be exactly one text line high.
  clipper.Begin(rowCount, rowHeight);
  while (clipper.Step()) {
    for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) drawRow(row);
  }
  // Goes past the last possible position, and ImGui limits it to the end.
  if (scrollToEnd) ImGui::SetScrollY(rowHeight * static_cast<float>(rowCount));
  ImGui::EndChild();
}

bool HoldsPointer() { return state.holdsPointer; }

}  // namespace Gui
}  // namespace kv

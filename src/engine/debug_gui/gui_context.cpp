/*
 * Feeds the engine's input, screen size and time to ImGui and turns its output into the engine's
 * own triangles. A frame runs BeginFrame, the panels' controls, EndFrame, then Draw, which reads
 * what EndFrame rendered. Texts passed to NoteText gather characters for the font, which
 * BeginFrame rebuilds when a new one has turned up. ImGui measures y downward and the engine
 * upward, so y is flipped on the way in and again on the way out.
 */
#include "engine/debug_gui/gui_context.h"

#include <imgui.h>

#include <bit>

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/text/utf8.h"

namespace kv {
namespace {

constexpr float kFontPixels = 21;
constexpr std::string_view kFontExtensions[] = {".ttc", ".otf", ".ttf"};
constexpr int kKoreanFace = 1;
constexpr char32_t kLastAscii = 0x7E;
constexpr char32_t kLastDrawable = 0xFFFF;
constexpr float kNotchesPerWheelUnit = 10;

// Roomy enough for a finger.
void SetStyle(ImGuiStyle& style) {
  style.WindowRounding = 8;
  style.FrameRounding = style.GrabRounding = 5;
  style.FramePadding = {8, 4};
  style.ScrollbarSize = 22;
  style.GrabMinSize = 18;
  style.Colors[ImGuiCol_WindowBg] = {0.08f, 0.11f, 0.2f, 0.94f};
  style.Colors[ImGuiCol_Button] = {0.2f, 0.33f, 0.6f, 0.95f};
  style.Colors[ImGuiCol_FrameBg] = {0.15f, 0.2f, 0.36f, 0.95f};
}

}  // namespace

GuiContext::GuiContext() : context(ImGui::CreateContext()) {
  // Keeps ImGui from saving window places to a file.
  ImGui::GetIO().IniFilename = nullptr;
  // Lets one list hold more vertices than a 16-bit index can reach; Draw adds each command's
  // offset in return.
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  SetStyle(ImGui::GetStyle());
  if (auto file = Resources::Read("Fonts/RegularCjk", kFontExtensions))
    fontFile = std::move(file->bytes);
}

GuiContext::~GuiContext() { ImGui::DestroyContext(context); }

void GuiContext::BeginFrame() {
  // Comes before NewFrame, as ImGui locks the atlas while a frame is open.
  if (std::exchange(fontIsStale, false)) BuildFont();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {Screen::Size().x, Screen::Size().y};
  // ImGui wants a time step above zero, which a frame of no length would not give.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
  io.MousePos = {Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y};
  // A press and lift within one frame leaves nothing held, so PointerDown is asked too, or ImGui
  // would miss the tap.
  io.MouseDown[0] = Input::PointerHeld() || Input::PointerDown();
  io.MouseWheel = Input::Wheel() * kNotchesPerWheelUnit;
  ImGui::NewFrame();
}

void GuiContext::EndFrame() { ImGui::Render(); }

void GuiContext::Draw(const Material& material) const {
  const float height = Screen::Size().y;
  const ImDrawData& data = *ImGui::GetDrawData();
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      vertices.clear();
      indices.clear();
      for (const ImDrawIdx index :
           std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        const ImDrawVert& vertex = list->VtxBuffer[static_cast<int>(command.VtxOffset + index)];
        indices.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back({{vertex.pos.x, height - vertex.pos.y, 0},
                            {vertex.uv.x, vertex.uv.y},
                            std::bit_cast<Color32>(vertex.col)});
      }
      const ImVec4 clip = command.ClipRect;
      if (clip.z <= clip.x || clip.w <= clip.y) continue;
      // ClipRect holds left, top, right and bottom. On a screen 720 high, (10, 20, 110, 70)
      // becomes x 10, y 650, width 100, height 50.
      Graphics::SetScissor(Rect{clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
      Graphics::DrawTriangles(material, fontTexture.get(), vertices, indices);
    }
  }
  Graphics::SetScissor(std::nullopt);
}

void GuiContext::NoteText(std::string_view text) {
  for (const char32_t code : DecodeUtf8(text)) {
    // ASCII is in the font anyway, and codes above 0xFFFF are left out. Only a first sighting
    // marks the font stale.
    if (code > kLastAscii && code <= kLastDrawable) fontIsStale |= characters.insert(code).second;
  }
}

void GuiContext::BuildFont() {
  std::vector<ImWchar> ranges{U' ', kLastAscii};
  // Ranges are pairs of first and last code, ended by a zero, so a single character goes in twice.
  for (const char32_t code : characters) ranges.insert(ranges.end(), 2, static_cast<ImWchar>(code));
  ranges.push_back(0);

  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.Clear();
  if (!fontFile.empty()) {
    ImFontConfig config;
    // The bytes stay in fontFile for later rebuilds, so the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    config.FontNo = kKoreanFace;
    atlas.AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), kFontPixels,
                               &config, ranges.data());
  }

  unsigned char* coverage = nullptr;
  int width = 0;
  int height = 0;
  // Builds the atlas, reading `ranges` through the pointer given above. With no font added, ImGui
  // falls back on its built-in one.
  atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
  std::vector<Color32> pixels;
  for (const uint8_t alpha : std::span(coverage, width * height))
    pixels.push_back({alpha, alpha, alpha, alpha});
  fontTexture = std::make_unique<Texture>(width, height);
  fontTexture->SetPixels(pixels);
}

}  // namespace kv

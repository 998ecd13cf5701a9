// The immediate-mode library, fed with our input and drawn by our renderer.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

struct ImGuiContext;

namespace kv {

class Material;
class Texture;

class GuiContext {
 public:
  GuiContext();
  GuiContext(const GuiContext&) = delete;
  ~GuiContext();

  void BeginFrame();
  void EndFrame();
  void Draw(const Material& material) const;

  // The font holds only the characters seen so far; new ones show from the next frame.
  void NoteText(std::string_view text);

 private:
  void BuildFont();

  ImGuiContext* context;
  std::string fontFile;
  std::set<char32_t> characters;
  bool fontIsStale = true;
  std::unique_ptr<Texture> fontTexture;
};

}  // namespace kv

// A label. It is measured only when drawn or asked about, so changing it is cheap with no window.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text_layout.h"

namespace kv {

// Unlike other graphics, a text lets touches through unless it is told otherwise.
class Text : public Graphic, public LayoutController {
 public:
  Text() { SetRaycastTarget(false); }

  const std::string& GetText() const { return text; }
  void SetText(std::string_view newText);

  // In canvas units. One line needs a box as high as this.
  float FontSize() const { return fontSize; }
  void SetFontSize(float size);

  // What best fit has made of the font size.
  float ShownFontSize() const { return Measured().size; }

  // The size that the text needs at its full font size, when wrapped at the present width.
  Vec2 PreferredSize() const;

  // Whether the text leaves its box, even after best fit.
  bool Overflows() const;

  // The characters that no font has, in UTF-8.
  std::string MissingGlyphs() const;

  // Shows a caret before the character at that index; none hides it.
  void SetCaret(std::optional<int> index) { caret = index; }

  void Paint(CanvasPainter& painter) const override;
  void Describe(Fields& fields) override;

 private:
  struct Measurement {
    TextLayout layout;
    bool shaped = false;
    std::optional<Vec2> box;  // What `size` and the lines were worked out for.
    float size = 0;
  };
  struct Pass;

  void OnEnabled() override;
  void OnDisabled() override { Unlist(); }
  void FinishLayout() override;

  const Measurement& Measured() const;
  bool TryFontSize(float size, Vec2 box) const;
  Vec2 BlockSize(float size) const;
  Vec2 LineStart(int line) const;
  void PaintPass(CanvasPainter& painter, const Pass& pass) const;
  void PaintCaret(CanvasPainter& painter) const;

  std::string text;
  float fontSize = 32;
  bool bold = false;
  Align align = Align::Center;
  bool wrap = true;
  bool bestFit = false;
  float minFontSize = 0;  // 0 stands for a fixed share of the font size.
  float lineSpacing = 1.2f;
  bool markup = false;
  FitSize fit = FitSize::None;
  std::optional<int> caret;

  mutable Measurement measurement;
};

// Draws a line around the text beside it, while enabled.
class Outline final : public Component {
 public:
  void Describe(Fields& fields) override;

  Color color = kBlack;
  float thickness = 0.07f;  // In ems.
};

// Draws a copy of the text beside it underneath, outline and all, while enabled.
class Shadow final : public Component {
 public:
  void Describe(Fields& fields) override;

  Color color = kBlack.WithAlpha(0.5f);
  Vec2 offset{0, -0.07f};  // In ems.
};

}  // namespace kv

// The two kinds of picture: an Image shows a sprite, a RawImage a texture.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace kv {

// How a picture meets a rectangle of another shape.
enum class PictureFit { Stretch, Contain, Cover };

// A sprite with a border is sliced; with no sprite, the rectangle is filled with the colour.
class Image : public Graphic {
 public:
  // The part that `FillAmount` shows. A radial fill starts at the top.
  enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> newSprite) { sprite = std::move(newSprite); }

  void SetFill(Fill newFill) { fill = newFill; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

  void SetNativeSize();

  void Paint(CanvasPainter& painter) const override;
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Sprite> sprite;
  PictureFit fit = PictureFit::Stretch;
  Fill fill = Fill::None;
  float fillAmount = 1;
  float borderScale = 1;
  bool hollow = false;  // Leaves out the middle of a sliced sprite.
};

// Each texture costs a draw of its own. With no texture, nothing is drawn.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  void SetTexture(std::shared_ptr<Texture> newTexture) { texture = std::move(newTexture); }

  // The part of the texture that is shown. Beyond 0..1 the texture repeats.
  Rect UvRect() const { return uvRect; }
  void SetUvRect(Rect part) { uvRect = part; }

  void SetNativeSize();

  void Paint(CanvasPainter& painter) const override;
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
  PictureFit fit = PictureFit::Stretch;
  float cornerRadius = 0;
};

}  // namespace kv

#pragma once
#include "platform/render/Sprite.hpp"
#include "platform/ui/UiDrawContext.hpp"
#include "platform/ui/UiGeometry.hpp"

namespace dw::ui {

/// The borders of a sliced picture, in its natural pixels.
struct SpriteBorder {
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;

  [[nodiscard]] bool empty() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
  template <class V>
  void Fields(V& v) {
    v("left", left);
    v("bottom", bottom);
    v("right", right);
    v("top", top);
  }
};

/// Picks the pixel size a scalable picture is rasterised at: it follows the size it is drawn at, but not on every
/// frame of a pulse or a zoom (that would rasterise it every frame).
class RasterSizer {
 public:
  PixelSize Choose(const ::dw::Picture& picture, PixelSize wanted);

 private:
  const ::dw::Picture* picture_ = nullptr;
  PixelSize raster_;
  PixelSize lastWanted_;
  int stableFrames_ = 0;
};

/// Draws `sprite` nine-sliced over the local rectangle `r` (mapped to the screen by the axis-aligned `m`): corners at
/// their own size (natural pixels over `pixelsPerUnitMultiplier`, in canvas units), edges and middle stretched.
void DrawSlicedSprite(UiDrawContext& context, const Sprite& sprite, const SpriteBorder& border,
                      float pixelsPerUnitMultiplier, bool fillCenter, const Affine2& m, const Rect& r, Color tint,
                      RasterSizer& raster);

}  // namespace dw::ui

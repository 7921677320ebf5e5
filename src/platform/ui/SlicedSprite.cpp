#include "platform/ui/SlicedSprite.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/Picture.hpp"

namespace dw::ui {
namespace {

// A picture is rasterised again once the size it is drawn at drifts this far from the size it was rasterised at,
// or once it has rested at a new size this many frames (a pulse or zoom that came to rest).
constexpr float kRasterDrift = 0.12f;
constexpr int kSettleFrames = 30;

int RoundPositive(float v) { return std::max(1, static_cast<int>(std::lround(v))); }
int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

PixelSize RasterSizer::Choose(const ::dw::Picture& picture, PixelSize wanted) {
  if (!picture.scalable()) return picture.size();
  if (picture_ != &picture || raster_.width == 0) {
    picture_ = &picture;
    raster_ = wanted;
    stableFrames_ = 0;
  } else if (!(wanted == raster_)) {
    const float rx = static_cast<float>(wanted.width) / static_cast<float>(raster_.width);
    const float ry = static_cast<float>(wanted.height) / static_cast<float>(raster_.height);
    stableFrames_ = wanted == lastWanted_ ? stableFrames_ + 1 : 0;
    if (std::fabs(rx - 1.0f) > kRasterDrift || std::fabs(ry - 1.0f) > kRasterDrift || stableFrames_ >= kSettleFrames) {
      raster_ = wanted;
      stableFrames_ = 0;
    }
  }
  lastWanted_ = wanted;
  return raster_;
}

void DrawSlicedSprite(UiDrawContext& context, const Sprite& sliced, const SpriteBorder& border,
                      float pixelsPerUnitMultiplier, bool fillCenter, const Affine2& m, const Rect& r, Color tint,
                      RasterSizer& raster) {
  const ::dw::Picture& picture = sliced.picture();
  const PixelSize natural = picture.size();
  const RectFloat& sr = sliced.rect();
  if (natural.width <= 0 || natural.height <= 0 || sr.w <= 0 || sr.h <= 0) return;
  // Borders are natural pixels over the multiplier, in canvas units; rasterise so they land 1:1 on the screen.
  const float k = std::max(std::fabs(m.a), std::fabs(m.d)) / std::max(0.01f, pixelsPerUnitMultiplier);
  const PixelSize wanted{RoundPositive(static_cast<float>(natural.width) * k),
                         RoundPositive(static_cast<float>(natural.height) * k)};
  PixelSize made;
  const TextureId texture = context.textures.Get(picture, raster.Choose(picture, wanted), &made);
  if (!texture) return;
  const float fx = static_cast<float>(made.width) / static_cast<float>(natural.width);
  const float fy = static_cast<float>(made.height) / static_cast<float>(natural.height);

  const RectFloat out = ToOutput(m.Bounds(r), context.outputHeight);
  const int x0 = Round(out.x), y0 = Round(out.y), x3 = Round(out.x + out.w), y3 = Round(out.y + out.h);
  if (x3 <= x0 || y3 <= y0) return;
  // Screen sizes of the borders, shrunk together when the rectangle is smaller than both.
  const float ppu = 1.0f / std::max(0.01f, pixelsPerUnitMultiplier);
  float left = border.left * ppu * std::fabs(m.a), right = border.right * ppu * std::fabs(m.a);
  float top = border.top * ppu * std::fabs(m.d), bottom = border.bottom * ppu * std::fabs(m.d);
  const float w = static_cast<float>(x3 - x0), h = static_cast<float>(y3 - y0);
  if (left + right > w) {
    const float f = w / (left + right);
    left *= f, right *= f;
  }
  if (top + bottom > h) {
    const float f = h / (top + bottom);
    top *= f, bottom *= f;
  }
  const int dx[4] = {x0, x0 + Round(left), x3 - Round(right), x3};
  const int dy[4] = {y0, y0 + Round(top), y3 - Round(bottom), y3};
  const float sx = sr.x * fx, sy = sr.y * fy, sw = sr.w * fx, sh = sr.h * fy;
  const int tx[4] = {Round(sx), Round(sx + border.left * fx), Round(sx + sw - border.right * fx), Round(sx + sw)};
  const int ty[4] = {Round(sy), Round(sy + border.top * fy), Round(sy + sh - border.bottom * fy), Round(sy + sh)};
  TextureDraw draw;
  draw.texture = texture;
  draw.tint = tint;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      const int dw = dx[col + 1] - dx[col], dh = dy[row + 1] - dy[row];
      if (dw <= 0 || dh <= 0) continue;
      // Borders that meet leave no middle in the picture: stretch the last line of the border instead.
      int sx2 = tx[col], sw2 = tx[col + 1] - tx[col], sy2 = ty[row], sh2 = ty[row + 1] - ty[row];
      if (sw2 <= 0) sx2 = std::clamp(tx[col] - 1, 0, made.width - 1), sw2 = 1;
      if (sh2 <= 0) sy2 = std::clamp(ty[row] - 1, 0, made.height - 1), sh2 = 1;
      draw.source = {sx2, sy2, sw2, sh2};
      draw.destination = {static_cast<float>(dx[col]), static_cast<float>(dy[row]), static_cast<float>(dw),
                          static_cast<float>(dh)};
      context.renderer.Draw(draw);
    }
  }
}

}  // namespace dw::ui

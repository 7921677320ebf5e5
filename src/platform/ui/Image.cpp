#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/render/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace dw::ui {
namespace {

constexpr float kRasterDrift = 0.12f;
constexpr int kSettleFrames = 30;

int RoundPositive(float v) { return std::max(1, static_cast<int>(std::lround(v))); }
int Round(float v) { return static_cast<int>(std::lround(v)); }

/// The part of the local rectangle a simple or filled image covers.
Rect Visible(const Rect& r, const Sprite* sprite, bool preserveAspect) {
  Rect v = r;
  if (preserveAspect && sprite && sprite->rect().w > 0 && sprite->rect().h > 0 && r.width > 0 && r.height > 0) {
    const float aspect = sprite->rect().w / sprite->rect().h;
    if (r.width / r.height > aspect) {
      v.width = r.height * aspect;
      v.x += (r.width - v.width) * 0.5f;
    } else {
      v.height = r.width / aspect;
      v.y += (r.height - v.height) * 0.5f;
    }
  }
  return v;
}

}  // namespace

PixelSize Image::RasterSize(const ::dw::Image& picture, PixelSize wanted) {
  if (!picture.scalable()) return picture.size();
  if (rasterImage_ != &picture || raster_.width == 0) {
    rasterImage_ = &picture;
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

void Image::SetNativeSize() {
  if (!sprite || !owner()) return;
  if (auto* rt = GetComponent<RectTransform>()) {
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta({sprite->rect().w, sprite->rect().h});
  }
}

void Image::Draw(UiDrawContext& context, const UiDrawItem& item) {
  if (!item.rect) return;
  const Color tint = DrawColor(context, item.alpha);
  if (tint.a <= 0.0f) return;
  const Affine2& m = item.rect->worldMatrix();
  const Rect& r = item.rect->layoutRect();
  const Sprite* picture = overrideSprite ? overrideSprite.get() : sprite.get();
  const bool bordered = border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
  if (type == ImageType::Sliced && picture && m.AxisAligned()) {
    DrawSliced(context, *picture, m, r, tint);
  } else if (type == ImageType::Filled && bordered && picture && m.AxisAligned()) {
    // A bordered picture fills by growing as a sliced one: a rounded bar keeps its round ends at any length.
    const float f = math::Clamp01(fillAmount);
    if (f <= 0.0f) return;
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
      part.width *= f;
      if (fillOrigin != 0) part.x = r.xMax() - part.width;
    } else {
      part.height *= f;
      if (fillOrigin != 0) part.y = r.yMax() - part.height;
    }
    DrawSliced(context, *picture, m, part, tint);
  } else {
    DrawSimple(context, picture, m, r, tint);
  }
}

void Image::DrawSimple(UiDrawContext& context, const Sprite* picture, const Affine2& m, const Rect& r, Color tint) {
  const Rect shown = Visible(r, picture, preserveAspect);
  // The filled part, as fractions of the shown rectangle (u from the left, v from the bottom).
  float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
  if (type == ImageType::Filled) {
    const float f = math::Clamp01(fillAmount);
    if (f <= 0.0f) return;
    float& lo = fillMethod == FillMethod::Horizontal ? u0 : v0;
    float& hi = fillMethod == FillMethod::Horizontal ? u1 : v1;
    if (fillOrigin == 0) hi = f;
    else lo = 1.0f - f;
  }
  const Rect part{shown.x + shown.width * u0, shown.y + shown.height * v0, shown.width * (u1 - u0),
                  shown.height * (v1 - v0)};
  const bool aligned = m.AxisAligned();
  const Rect screen = m.Bounds(part);
  if (!picture) {
    if (aligned) context.renderer.FillRect(ToOutput(screen, context.outputHeight), tint);
    return;
  }
  const ::dw::Image& bitmap = picture->image();
  const RectFloat& sr = picture->rect();
  const float drawnW = shown.width * m.ScaleX(), drawnH = shown.height * m.ScaleY();
  if (drawnW < 0.25f || drawnH < 0.25f || sr.w <= 0 || sr.h <= 0) return;
  const PixelSize natural = bitmap.size();
  const PixelSize wanted{RoundPositive(static_cast<float>(natural.width) * drawnW / sr.w),
                         RoundPositive(static_cast<float>(natural.height) * drawnH / sr.h)};
  PixelSize made;
  const TextureId texture = context.textures.Get(bitmap, RasterSize(bitmap, wanted), &made);
  if (!texture) return;
  const float fx = static_cast<float>(made.width) / static_cast<float>(natural.width);
  const float fy = static_cast<float>(made.height) / static_cast<float>(natural.height);
  // The source part in texture pixels: rows count from the top of the picture.
  const float sx = sr.x * fx, sy = sr.y * fy, sw = sr.w * fx, sh = sr.h * fy;
  TextureDraw draw;
  draw.texture = texture;
  draw.tint = tint;
  draw.source = {Round(sx + sw * u0), Round(sy + sh * (1.0f - v1)), std::max(1, Round(sw * (u1 - u0))),
                 std::max(1, Round(sh * (v1 - v0)))};
  if (aligned) {
    draw.destination = ToOutput(screen, context.outputHeight);
    draw.flip = static_cast<Flip>((m.a < 0.0f ? 1 : 0) | (m.d < 0.0f ? 2 : 0));
  } else {
    const Vector2 c = m.Apply(part.center());
    const float w = part.width * m.ScaleX(), h = part.height * m.ScaleY();
    draw.destination = {c.x - w * 0.5f, context.outputHeight - c.y - h * 0.5f, w, h};
    draw.angle = -m.Angle();
  }
  context.renderer.Draw(draw);
}

void Image::DrawSliced(UiDrawContext& context, const Sprite& sliced, const Affine2& m, const Rect& r, Color tint) {
  const ::dw::Image& picture = sliced.image();
  const PixelSize natural = picture.size();
  const RectFloat& sr = sliced.rect();
  if (natural.width <= 0 || natural.height <= 0 || sr.w <= 0 || sr.h <= 0) return;
  // Borders are natural pixels over the multiplier, in canvas units; rasterise so they land 1:1 on the screen.
  const float k = std::max(std::fabs(m.a), std::fabs(m.d)) / std::max(0.01f, pixelsPerUnitMultiplier);
  const PixelSize wanted{RoundPositive(static_cast<float>(natural.width) * k),
                         RoundPositive(static_cast<float>(natural.height) * k)};
  PixelSize made;
  const TextureId texture = context.textures.Get(picture, RasterSize(picture, wanted), &made);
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

/*
 * Lays out a text, renders it into a cached texture and draws that texture, and answers size and
 * caret queries from the same layout code. Draw picks a raster scale, has Ensure refresh `drawn_`,
 * and renders pixels again when the layout or a colour has changed or the texture store no longer
 * has them. Caret queries go through EnsureDrawn, which shares `drawn_` with Draw and bumps the
 * same version counter. The preferred sizes keep layouts of their own. Layouts are in output
 * pixels, and results are divided by the scale to return to canvas units.
 */
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/TextRaster.hpp"
#include "platform/ui/Utf8.hpp"

namespace dw::ui {
namespace {

// A text is drawn again at a new scale once the scale it is shown at drifts this far from the one it was drawn at,
// or once it has rested at a new scale this many frames (a pulse or zoom that came to rest).
constexpr float kRasterDrift = 0.12f;
constexpr int kSettleFrames = 30;

// Never below 1, because the layout settings read 0 as no outline, no wrapping or no height limit.
int ToPixels(float units, float scale) { return std::max(1, static_cast<int>(std::lround(units * scale))); }

// The scale itself is not compared, only the pixel values made from it: 32 units give 32 pixels at
// 1.0 and at 1.01. A layout can thus outlive a small scale change.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
  return a.font == b.font && a.style == b.style && a.pixelSize == b.pixelSize && a.outline == b.outline &&
         a.wrapWidth == b.wrapWidth && a.maxHeight == b.maxHeight && a.lineSpacing == b.lineSpacing &&
         a.align == b.align;
}

// Relies on the anchors being listed in rows of three, and on HorizontalAlign numbering its values
// left, center, right: MiddleRight is 5, and 5 % 3 = 2.
HorizontalAlign AlignOf(TextAnchor anchor) { return static_cast<HorizontalAlign>(static_cast<int>(anchor) % 3); }

}  // namespace

Text::Text() { color = {0.12f, 0.12f, 0.14f, 1.0f}; }

const Font& Text::resolvedFont() const {
  if (font) return *font;
  return *Font::Default();  // the font list keeps it alive
}

bool Text::Ensure(Layout& cache, float scale, float wrapUnits, float heightUnits, bool bestFit, float widthUnits) {
  TextLayoutSettings key;
  key.font = &resolvedFont();
  key.style = fontStyle;
  key.outline = outlineWidth > 0.0f ? ToPixels(outlineWidth, scale) : 0;
  key.wrapWidth = wrapUnits > 0.0f ? ToPixels(wrapUnits, scale) : 0;
  key.maxHeight = heightUnits > 0.0f ? ToPixels(heightUnits, scale) : 0;
  key.lineSpacing = lineSpacing;
  key.align = AlignOf(alignment);
  // Best fit leaves 0 here so that the size found by the search, kept in `cache.used`, does not
  // make the next comparison fail.
  key.pixelSize = bestFit ? 0 : ToPixels(static_cast<float>(std::max(fontSize, kSmallestReadableSize)), scale);
  // With the default limits 10 and 40 at scale 1, the search runs from 21 to 40. A maximum below
  // the minimum is raised to it.
  const int bestMin =
      bestFit ? ToPixels(static_cast<float>(std::max(resizeTextMinSize, kSmallestReadableSize)), scale) : 0;
  const int bestMax = bestFit ? std::max(bestMin, ToPixels(static_cast<float>(resizeTextMaxSize), scale)) : 0;
  const int fitWidth = bestFit ? ToPixels(widthUnits, scale) : 0;
  if (cache.valid && cache.source == text && SameSettings(cache.settings, key) && cache.bestMin == bestMin &&
      cache.bestMax == bestMax && cache.bestFitWidth == fitWidth && cache.rich == supportRichText)
    return false;
  cache.source = text;
  cache.settings = key;
  cache.bestMin = bestMin;
  cache.bestMax = bestMax;
  cache.bestFitWidth = fitWidth;
  cache.rich = supportRichText;
  cache.valid = true;
  if (utf8::Valid(text))
    ParseRichText(text, supportRichText, cache.plain, cache.spans);
  else
    ParseRichText(utf8::Sanitize(text), supportRichText, cache.plain, cache.spans);

  cache.used = key;
  if (bestFit) {
    // The largest size whose lines all fit the box (and, without wrapping, its width too).
    int lo = bestMin, hi = bestMax, best = bestMin;
    // Halves the range by laying the text out in full at each trial size: 21 to 40 tries 30 first,
    // then 35 if it fits or 25 if not. If nothing fits, `best` stays at the minimum.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      cache.used.pixelSize = mid;
      TextLayout::Build(cache.used, cache.plain, cache.spans, cache.result);
      const bool fits = cache.result.complete && (key.wrapWidth > 0 || cache.result.width <= fitWidth);
      if (fits) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    cache.used.pixelSize = best;
  }
  // Needed after the search too, as the last trial may have been a size that did not fit.
  TextLayout::Build(cache.used, cache.plain, cache.spans, cache.result);
  cache.scale = scale;
  return true;
}

float Text::ChooseRasterScale(float wanted) {
  if (rasterScale_ <= 0.0f || wanted == rasterScale_) {
    rasterScale_ = wanted;
    stableFrames_ = 0;
  } else {
    // From a raster scale of 1.0, a jump to 1.2 is taken at once. A move to 1.1 waits: the first
    // frame there counts 0, so it is taken on the 31st frame in a row, and until then the texture
    // is stretched.
    stableFrames_ = wanted == lastWantedScale_ ? stableFrames_ + 1 : 0;
    if (std::fabs(wanted / rasterScale_ - 1.0f) > kRasterDrift || stableFrames_ >= kSettleFrames) {
      rasterScale_ = wanted;
      stableFrames_ = 0;
    }
  }
  lastWantedScale_ = wanted;
  return rasterScale_;
}

// Local y points up, so the result is the block's top edge. In a box from 0 to 100, a block 40
// high has its top at 100, 70 or 40 for the upper, middle and lower rows.
Vector2 Text::BlockOrigin(const Rect& r, float width, float height) const {
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - width) * 0.5f : r.xMax() - width;
  const float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + height) * 0.5f : r.y + height;
  return {x, top};
}

bool Text::EnsureDrawn() {
  const auto* rt = owner() ? GetComponent<RectTransform>() : nullptr;
  if (!rt) return false;
  float scale = rasterScale_ > 0.0f ? rasterScale_ : rt->worldMatrix().ScaleY();
  if (scale < 1e-4f) scale = 1.0f;
  const Rect r = rt->rect();
  const bool fit = resizeTextForBestFit;
  // Must pass the same limits as Draw, or the two would rebuild `drawn_` in turn. Best fit needs
  // the height even when the text may overflow.
  if (Ensure(drawn_, scale, horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : 0.0f,
             verticalOverflow == VerticalWrapMode::Truncate || fit ? r.height : 0.0f, fit, r.width))
    ++layoutVersion_;
  return true;
}

void Text::Draw(UiDrawContext& context, const UiDrawItem& item) {
  if (!item.rect) return;
  const Affine2& m = item.rect->worldMatrix();
  const Rect& r = item.rect->layoutRect();
  const float wanted = m.ScaleY();
  if (wanted < 1e-4f) return;
  const float scale = ChooseRasterScale(wanted);
  const bool fit = resizeTextForBestFit;
  if (Ensure(drawn_, scale, horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : 0.0f,
             verticalOverflow == VerticalWrapMode::Truncate || fit ? r.height : 0.0f, fit, r.width))
    ++layoutVersion_;
  DrawColor(context, item.alpha);  // advances the fade; the text's own colour is drawn into the texture
  Color tint = fadeColor();
  tint.a *= item.alpha;
  if (color.a <= 0.0f || tint.a <= 0.0f) return;

  // The fade is not compared here: it reaches the renderer through the tint, so fading does not
  // render the glyphs again.
  if (layoutVersion_ != rasteredLayout_ || !(color == rasteredColor_) || !(outlineColor == rasteredOutline_)) {
    ++rasterVersion_;
    rasteredLayout_ = layoutVersion_;
    rasteredColor_ = color;
    rasteredOutline_ = outlineColor;
  }
  TextureId texture;
  PixelSize size;
  if (!context.texts.Find(slot_, Id(), rasterVersion_, texture, size)) {
    std::vector<uint8_t>& pixels = context.texts.scratch();
    size = TextRaster::Render(drawn_.used, drawn_.plain, drawn_.result, color, outlineColor, pixels);
    texture = context.texts.Store(slot_, Id(), rasterVersion_, pixels, size);
  }
  if (!texture) return;

  const float bw = static_cast<float>(size.width) / scale, bh = static_cast<float>(size.height) / scale;
  const Vector2 origin = BlockOrigin(r, bw, bh);
  TextureDraw draw;
  draw.texture = texture;
  draw.tint = tint;
  if (m.AxisAligned() && m.a > 0.0f && m.d > 0.0f) {
    const Vector2 p = m.Apply(origin);
    float w = bw * m.a, h = bh * m.d;
    float x = p.x, y = context.outputHeight - p.y;
    // Drawn at the size it was rasterised: snap to whole pixels so glyphs stay sharp.
    if (std::fabs(w - static_cast<float>(size.width)) < 0.5f && std::fabs(h - static_cast<float>(size.height)) < 0.5f) {
      x = std::round(x);
      y = std::round(y);
      w = static_cast<float>(size.width);
      h = static_cast<float>(size.height);
    }
    draw.destination = {x, y, w, h};
  } else {
    // A rotated block is placed by its centre: the destination is the unrotated box around it, and
    // the angle changes sign with the flipped y axis.
    const Vector2 c = m.Apply({origin.x + bw * 0.5f, origin.y - bh * 0.5f});
    const float w = bw * m.ScaleX(), h = bh * m.ScaleY();
    draw.destination = {c.x - w * 0.5f, context.outputHeight - c.y - h * 0.5f, w, h};
    draw.angle = -m.Angle();
  }
  context.renderer.Draw(draw);
}

float Text::preferredWidth() {
  const auto* rt = owner() ? GetComponent<RectTransform>() : nullptr;
  float scale = rasterScale_ > 0.0f ? rasterScale_ : (rt ? rt->worldMatrix().ScaleY() : 1.0f);
  if (scale < 1e-4f) scale = 1.0f;
  Ensure(preferredWide_, scale, 0.0f, 0.0f, false, 0.0f);
  return static_cast<float>(preferredWide_.result.width) / preferredWide_.scale;
}

float Text::preferredHeight() {
  const auto* rt = owner() ? GetComponent<RectTransform>() : nullptr;
  float scale = rasterScale_ > 0.0f ? rasterScale_ : (rt ? rt->worldMatrix().ScaleY() : 1.0f);
  if (scale < 1e-4f) scale = 1.0f;
  const float wrap = rt && horizontalOverflow == HorizontalWrapMode::Wrap ? rt->rect().width : 0.0f;
  Ensure(preferredTall_, scale, wrap, 0.0f, false, 0.0f);
  return static_cast<float>(preferredTall_.result.height) / preferredTall_.scale;
}

float Text::drawnFontSize() const {
  return drawn_.valid && drawn_.scale > 0.0f ? static_cast<float>(drawn_.used.pixelSize) / drawn_.scale
                                             : static_cast<float>(fontSize);
}

float Text::LocalCaretX(std::size_t offset) {
  if (!EnsureDrawn()) return 0.0f;
  const Rect r = GetComponent<RectTransform>()->rect();
  const TextLayoutResult& res = drawn_.result;
  const float scale = drawn_.scale;
  // At least one line high, so that an empty text still gets a caret position where its first line
  // would be.
  const Vector2 origin = BlockOrigin(r, static_cast<float>(res.width) / scale,
                                     static_cast<float>(std::max(res.height, res.fontHeight)) / scale);
  if (res.lines.empty()) return origin.x + static_cast<float>(drawn_.used.outline) / scale;
  const TextLine& line = res.lines.front();
  // Offsets count bytes of the plain text, after tags are removed; one past the line's end gives
  // the caret at its end.
  const std::size_t at = std::clamp(offset, line.begin, line.end);
  const int prefix =
      TextLayout::MeasureWidth(drawn_.used, std::string_view(drawn_.plain).substr(line.begin, at - line.begin));
  return origin.x + static_cast<float>(line.x + drawn_.used.outline + prefix) / scale;
}

std::size_t Text::OffsetAtLocalX(float x) {
  if (!EnsureDrawn() || drawn_.result.lines.empty()) return 0;
  const TextLine line = drawn_.result.lines.front();
  std::size_t best = line.begin;
  float bestDistance = std::fabs(LocalCaretX(line.begin) - x);
  for (std::size_t p = line.begin; p < line.end;) {
    p = utf8::Next(drawn_.plain, p);
    const float d = std::fabs(LocalCaretX(p) - x);
    if (d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

Rect Text::LocalLineBox() {
  if (!EnsureDrawn()) return {};
  const Rect r = GetComponent<RectTransform>()->rect();
  const TextLayoutResult& res = drawn_.result;
  const float scale = drawn_.scale;
  const float lineHeight = static_cast<float>(res.fontHeight) / scale;
  const Vector2 origin = BlockOrigin(r, static_cast<float>(res.width) / scale,
                                     std::max(static_cast<float>(res.height) / scale, lineHeight));
  // A rectangle starts at its bottom edge, one line height below the block's top.
  return {origin.x, origin.y - lineHeight, static_cast<float>(res.width) / scale, lineHeight};
}

}  // namespace dw::ui

namespace dw::ui {

float Text::MeasureLocalWidth(std::string_view s) {
  if (!EnsureDrawn()) return 0.0f;
  // `drawn_.used` holds the size best fit chose, not `fontSize`; outline margins are not included.
  return static_cast<float>(TextLayout::MeasureWidth(drawn_.used, s)) / drawn_.scale;
}

}  // namespace dw::ui

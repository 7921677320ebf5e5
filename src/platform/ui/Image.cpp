/*
 * Draws a sprite, or a plain rectangle of colour, into its element's rectangle. Draw advances the
 * fade, lets Coverage work out which part of the rectangle shows which share of the picture, and
 * then goes one of two ways. DrawDirect puts the picture on the frame at once. The other way
 * composes the pixels with the image's own colour, stores them in the context's image cache under
 * a version number and draws that texture with only the fade as its tint.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/render/Picture.hpp"
#include "platform/ui/ImageComposer.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSkin.hpp"

namespace dw::ui {
namespace {

int RoundPositive(float v) { return std::max(1, static_cast<int>(std::lround(v))); }
int Round(float v) { return static_cast<int>(std::lround(v)); }

/// The part of the local rectangle a simple or filled image covers.
Rect Visible(const Rect& r, const Sprite* sprite, bool preserveAspect) {
  Rect v = r;
  // A 200 x 100 rectangle with a square sprite gives width 100 and moves x by 50. The size checks
  // keep both divisions off zero.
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

Image::Image(const Image& other)
    : Graphic(other),
      sprite(other.sprite),
      overrideSprite(other.overrideSprite),
      type(other.type),
      preserveAspect(other.preserveAspect),
      fillMethod(other.fillMethod),
      fillOrigin(other.fillOrigin),
      fillAmount(other.fillAmount),
      border(other.border),
      pixelsPerUnitMultiplier(other.pixelsPerUnitMultiplier),
      fillCenter(other.fillCenter) {}

void Image::AfterRead() {
  // Borders that were read win over the skin's, and the other image types keep their empty
  // borders.
  if (type != ImageType::Sliced || !sprite || !border.empty()) return;
  if (std::optional<std::string> name = SpriteResourceName(*sprite))
    if (std::optional<SpriteBorder> skinBorder = UiSkin::BorderOf(*name)) border = *skinBorder;
}

void Image::SizeToPicture() {
  if (!sprite || !owner()) return;
  if (auto* rt = GetComponent<RectTransform>()) {
    // With both anchors on one point the rectangle no longer stretches with its parent, so the
    // size delta is its size.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta({sprite->rect().w, sprite->rect().h});
  }
}

bool Image::Sliced(const Sprite* picture) const {
  const bool bordered = border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
  return picture && (type == ImageType::Sliced || (type == ImageType::Filled && bordered));
}

bool Image::Coverage(const Sprite* picture, const Rect& r, Rect& part, float uv[4]) const {
  uv[0] = 0.0f, uv[1] = 1.0f, uv[2] = 0.0f, uv[3] = 1.0f;
  const bool sliced = Sliced(picture);
  const Rect shown = sliced ? r : Visible(r, picture, preserveAspect);
  part = shown;
  if (type != ImageType::Filled) return shown.width > 0 && shown.height > 0;
  const float f = math::Clamp01(fillAmount);
  if (f <= 0.0f) return false;
  // A bordered picture grows as a sliced one (its ends keep their shape); a plain one is cut.
  float& lo = fillMethod == FillMethod::Horizontal ? uv[0] : uv[2];
  float& hi = fillMethod == FillMethod::Horizontal ? uv[1] : uv[3];
  if (fillOrigin == 0)
    hi = f;
  else
    lo = 1.0f - f;
  // Horizontal, fillAmount 0.25 and origin 1 on a rectangle 200 wide: lo is 0.75, so the part
  // starts 150 in and is 50 wide.
  part = {shown.x + shown.width * uv[0], shown.y + shown.height * uv[2], shown.width * (uv[1] - uv[0]),
          shown.height * (uv[3] - uv[2])};
  // The nine pieces are fitted into the smaller part, so they need the whole picture and not a
  // share of it.
  if (sliced) uv[0] = 0.0f, uv[1] = 1.0f, uv[2] = 0.0f, uv[3] = 1.0f;
  return true;
}

void Image::Draw(UiDrawContext& context, const UiDrawItem& item) {
  if (!item.rect) return;
  // Comes before the returns below, so an image faded out to nothing can still fade back in. The
  // result is dropped because the own colour and the fade are needed apart.
  DrawColor(context, item.alpha);  // advances the fade
  Color fade = fadeColor();
  fade.a *= item.alpha;
  const Color tint = Multiply(color, fade);
  if (tint.a <= 0.0f) return;
  const Affine2& m = item.rect->worldMatrix();
  const Sprite* picture = overrideSprite ? overrideSprite.get() : sprite.get();
  Rect part;
  float uv[4];
  if (!Coverage(picture, item.rect->layoutRect(), part, uv)) return;
  // A composed texture is copied upright, so turned or mirrored images go the direct way.
  if (!m.AxisAligned() || m.a <= 0.0f || m.d <= 0.0f) {
    DrawDirect(context, picture, m, part, uv, tint);
    return;
  }
  const RectInt out = ToOutputPixels(m.Bounds(part), context.outputHeight);
  if (out.w <= 0 || out.h <= 0) return;
  // A plain picture in its own colours shares its texture with every image that shows it.
  if (picture && !Sliced(picture) && color == Color::White()) {
    DrawDirect(context, picture, m, part, uv, tint);
    return;
  }
  ImageLook look;
  look.sprite = picture;
  look.sliced = Sliced(picture);
  look.border = border;
  look.pixelsPerUnitMultiplier = pixelsPerUnitMultiplier;
  look.fillCenter = fillCenter;
  look.u0 = uv[0], look.u1 = uv[1], look.v0 = uv[2], look.v1 = uv[3];
  look.scale = std::max(m.a, m.d);
  look.color = color;
  look.size = {out.w, out.h};
  // While the size changes from frame to frame (an animation), draw the pieces instead of composing every frame.
  settledFrames_ = look.size == lastSize_ ? settledFrames_ + 1 : 0;
  lastSize_ = look.size;
  const bool changed = !(look == composed_);
  // A resize in frame 10 sets the count to 0, frame 11 makes it 1 and frame 12 composes. The first
  // look is composed at once, and so is a new colour or sprite at a size that has already settled.
  if (hasComposed_ && changed && settledFrames_ < 2) {
    DrawDirect(context, picture, m, part, uv, tint);
    return;
  }
  if (changed) {
    composed_ = look;
    ++composedVersion_;
  }
  TextureId texture;
  PixelSize size;
  // The lookup may miss for an unchanged look too; the same version is then composed and stored
  // again.
  if (!context.images.Find(slot_, Id(), composedVersion_, texture, size)) {
    std::vector<uint8_t>& pixels = context.images.scratch();
    if (!ComposeImage(look, pixels, context.images.source())) return;
    texture = context.images.Store(slot_, Id(), composedVersion_, pixels, look.size);
  }
  hasComposed_ = true;
  if (!texture) return;
  TextureDraw draw;
  draw.texture = texture;
  draw.destination = {static_cast<float>(out.x), static_cast<float>(out.y), static_cast<float>(out.w),
                      static_cast<float>(out.h)};
  // The image's own colour is already in the pixels, so only the fade is applied here, and fading
  // needs no new composing.
  draw.tint = fade;
  context.renderer.Draw(draw);
}

void Image::DrawDirect(UiDrawContext& context, const Sprite* picture, const Affine2& m, const Rect& part,
                       const float uv[4], Color tint) {
  if (Sliced(picture)) {
    if (m.AxisAligned())
      DrawSlicedSprite(context, *picture, border, pixelsPerUnitMultiplier, fillCenter, m, part, tint, raster_);
    return;
  }
  const bool aligned = m.AxisAligned();
  if (!picture) {
    if (aligned) context.renderer.FillRect(ToOutput(m.Bounds(part), context.outputHeight), tint);
    return;
  }
  const ::dw::Picture& bitmap = picture->picture();
  const RectFloat& sr = picture->rect();
  // The whole shown rectangle, of which `part` is the filled share.
  const float shownW = part.width / std::max(1e-6f, uv[1] - uv[0]) * m.ScaleX();
  const float shownH = part.height / std::max(1e-6f, uv[3] - uv[2]) * m.ScaleY();
  if (shownW < 0.25f || shownH < 0.25f || sr.w <= 0 || sr.h <= 0) return;
  const PixelSize natural = bitmap.size();
  // The raster covers the whole picture, not just the sprite: a picture 256 wide with a sprite 64
  // wide shown at 128 asks for 512.
  const PixelSize wanted{RoundPositive(static_cast<float>(natural.width) * shownW / sr.w),
                         RoundPositive(static_cast<float>(natural.height) * shownH / sr.h)};
  PixelSize made;
  const TextureId texture = context.textures.Get(bitmap, raster_.Choose(bitmap, wanted), &made);
  if (!texture) return;
  // The texture may come in another size than the one wanted, so source coordinates are scaled
  // from the size made.
  const float fx = static_cast<float>(made.width) / static_cast<float>(natural.width);
  const float fy = static_cast<float>(made.height) / static_cast<float>(natural.height);
  // The source part in texture pixels: rows count from the top of the picture.
  const float sx = sr.x * fx, sy = sr.y * fy, sw = sr.w * fx, sh = sr.h * fy;
  TextureDraw draw;
  draw.texture = texture;
  draw.tint = tint;
  // v counts from the bottom but rows from the top, so the part's upper edge, uv[3], gives the
  // first row. At least one pixel is taken each way.
  draw.source = {Round(sx + sw * uv[0]), Round(sy + sh * (1.0f - uv[3])), std::max(1, Round(sw * (uv[1] - uv[0]))),
                 std::max(1, Round(sh * (uv[3] - uv[2])))};
  if (aligned) {
    draw.destination = ToOutput(m.Bounds(part), context.outputHeight);
    // Bit 1 mirrors left to right, bit 2 top to bottom.
    draw.flip = static_cast<Flip>((m.a < 0.0f ? 1 : 0) | (m.d < 0.0f ? 2 : 0));
  } else {
    const Vector2 c = m.Apply(part.center());
    const float w = part.width * m.ScaleX(), h = part.height * m.ScaleY();
    // The box is centred on where the part's middle lands. y and the angle change sign because
    // output rows run downwards.
    draw.destination = {c.x - w * 0.5f, context.outputHeight - c.y - h * 0.5f, w, h};
    draw.angle = -m.Angle();
  }
  context.renderer.Draw(draw);
}

}  // namespace dw::ui

#pragma once
#include <memory>

#include "platform/render/Sprite.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/ImageComposer.hpp"
#include "platform/ui/SlicedSprite.hpp"
#include "platform/ui/UiAssetFields.hpp"

namespace dw::ui {

/// How an image fills its rectangle.
enum class ImageType : uint8_t {
  /// The picture stretched over the rectangle (or fitted inside it with `preserveAspect`).
  Simple,
  /// Nine pieces: corners at their own size, edges and middle stretched; outlines stay crisp at any size.
  Sliced,
  /// Only `fillAmount` of the picture shows, from the fill origin (progress lines, gauges). With slice borders the
  /// picture grows as a sliced one instead of being cut, so round ends stay round.
  Filled,
};
/// The direction a filled image grows in.
enum class FillMethod : uint8_t { Horizontal, Vertical };
DASHWELL_ENUM_NAMES(ImageType, {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"},
                    {ImageType::Filled, "Filled"})
DASHWELL_ENUM_NAMES(FillMethod, {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"})

/// A picture in a rectangle: a sprite tinted by a colour (a plain rectangle of the colour without a sprite), simple,
/// sliced or filled. SVG pictures are drawn at the screen's pixel size, so they stay sharp; a sliced, tinted or
/// plain-colour image is composed into one texture at its size on screen and kept until it changes.
class Image : public Graphic {
 public:
  DASHWELL_COMPONENT(Image)
  Image() = default;
  /// Copies settings only: the copy composes its own texture.
  Image(const Image& other);
  explicit Image(std::shared_ptr<const Sprite> picture) : sprite(std::move(picture)) {}

  std::shared_ptr<const Sprite> sprite;
  /// Drawn instead of `sprite` while set (a control's state picture).
  std::shared_ptr<const Sprite> overrideSprite;
  ImageType type = ImageType::Simple;
  /// Simple and filled images: fit the picture inside the rectangle with its own proportions.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// 0 fills from the left (or bottom), 1 from the right (or top).
  int fillOrigin = 0;
  /// The part that shows, 0..1.
  float fillAmount = 1.0f;
  /// The slice borders of a sliced image.
  SpriteBorder border;
  /// Natural pixels per canvas unit of a sliced image's borders: 2 draws the corners at half size.
  float pixelsPerUnitMultiplier = 1.0f;
  /// Draws a sliced image's middle piece.
  bool fillCenter = true;

  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("sprite", sprite);
    v("type", type);
    v("preserveAspect", preserveAspect);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillAmount", fillAmount);
    v("border", border);
    v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    v("fillCenter", fillCenter);
  }
  /// A sliced image read without borders takes the borders its sprite has in the skin ("ui/panel" and the rest).
  void AfterRead();

  /// Sizes the rectangle to the sprite's natural size (in canvas units).
  void SizeToPicture();

  void Draw(UiDrawContext& context, const UiDrawItem& item) override;

 private:
  /// Whether the picture is drawn in nine pieces (sliced, or filled with slice borders).
  [[nodiscard]] bool Sliced(const Sprite* picture) const;
  /// The part of the rectangle `r` the image covers and the share of the picture shown there (u0, u1, v0, v1);
  /// false when nothing shows.
  bool Coverage(const Sprite* picture, const Rect& r, Rect& part, float uv[4]) const;
  /// Draws the picture's pieces straight onto the frame (rotated images, images whose size is changing).
  void DrawDirect(UiDrawContext& context, const Sprite* picture, const Affine2& m, const Rect& part, const float uv[4],
                  Color tint);

  RasterSizer raster_;
  ImageLook composed_;
  uint64_t composedVersion_ = 0;
  bool hasComposed_ = false;
  PixelSize lastSize_;
  int settledFrames_ = 0;
  UiTextureSlot slot_;
};

}  // namespace dw::ui

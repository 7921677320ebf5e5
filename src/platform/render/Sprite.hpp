#pragma once
#include <memory>
#include <string>

#include "platform/engine/Math.hpp"
#include "platform/render/Picture.hpp"

namespace dw {

/// How a picture is cut and placed: the part of the image used, its pivot and its pixels per unit.
struct SpriteOptions {
  /// Picture pixels per world unit: a 200-pixel-tall picture at 100 is 2 units tall.
  float pixelsPerUnit = 100.0f;
  /// The point the sprite is placed and turned by, as a fraction of its rectangle from the bottom-left.
  Vector2 pivot{0.5f, 0.5f};
  /// The part of the image, in its natural pixels from the top-left; empty means the whole image.
  RectFloat rect;
};

/// A picture to draw: an image, the part of it used, its pivot and its pixels per unit. Shared and immutable.
class Sprite {
 public:
  /// A sprite of the image at `path` (SVG or PNG); a missing file gives the checker sprite and one log line.
  static std::shared_ptr<const Sprite> Load(const std::string& path, const SpriteOptions& options = {});
  static std::shared_ptr<const Sprite> FromPicture(std::shared_ptr<const Picture> picture,
                                                   const SpriteOptions& options = {});

  [[nodiscard]] const Picture& picture() const { return *picture_; }
  [[nodiscard]] const std::shared_ptr<const Picture>& picturePtr() const { return picture_; }
  [[nodiscard]] const std::string& name() const { return picture_->name(); }
  /// The sprite's part of its image, in natural image pixels (never empty).
  [[nodiscard]] const RectFloat& rect() const { return rect_; }
  [[nodiscard]] Vector2 pivot() const { return pivot_; }
  [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// Width and height in world units.
  [[nodiscard]] Vector2 size() const { return {rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_}; }

 private:
  Sprite(std::shared_ptr<const Picture> picture, const SpriteOptions& options);
  std::shared_ptr<const Picture> picture_;
  RectFloat rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace dw

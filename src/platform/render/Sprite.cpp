/*
 * Builds sprites from a picture and options, replacing unusable options with defaults so that
 * later code can divide by the pixels per unit and use the picture without a null check.
 */
#include "platform/render/Sprite.hpp"

#include "platform/engine/Log.hpp"

namespace dw {

Sprite::Sprite(std::shared_ptr<const Picture> picture, const SpriteOptions& options)
    : picture_(std::move(picture)), rect_(options.rect), pivot_(options.pivot), pixelsPerUnit_(options.pixelsPerUnit) {
  const PixelSize natural = picture_->size();
  if (rect_.w <= 0.0f || rect_.h <= 0.0f)
    rect_ = {0.0f, 0.0f, static_cast<float>(natural.width), static_cast<float>(natural.height)};
  // Written as a negation so that NaN is caught too; `<= 0` would let it through.
  if (!(pixelsPerUnit_ > 0.0f)) {
    Log::Warning("render: sprite '", picture_->name(), "' has pixels per unit ", pixelsPerUnit_, "; using 100");
    pixelsPerUnit_ = 100.0f;
  }
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path, const SpriteOptions& options) {
  return FromPicture(Picture::Load(path), options);
}

std::shared_ptr<const Sprite> Sprite::FromPicture(std::shared_ptr<const Picture> picture,
                                                  const SpriteOptions& options) {
  if (!picture) picture = Picture::MakeMissing("(none)");
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const Sprite>(new Sprite(std::move(picture), options));
}

}  // namespace dw

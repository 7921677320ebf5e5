/*
 * Looks the image up on every call instead of keeping a pointer, so an object without one is
 * tolerated: the setters then do nothing and the colour reads as white.
 */
#include "UiAnimatedImage.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"

namespace dw {

void UiAnimatedImage::SetAnimatedSprite(const std::shared_ptr<const Sprite>& sprite) {
  if (auto* image = GetComponent<ui::Image>()) image->sprite = sprite;
}

Color UiAnimatedImage::AnimatedColor() const {
  const auto* image = GetComponent<ui::Image>();
  return image ? image->color : Color::White();
}

void UiAnimatedImage::SetAnimatedColor(Color color) {
  if (auto* image = GetComponent<ui::Image>()) image->color = color;
}

}  // namespace dw

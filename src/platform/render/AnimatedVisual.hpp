#pragma once
#include <memory>

#include "platform/engine/Math.hpp"

namespace dw {

class Sprite;

/// What an animator drives on a visual component: its picture and its colour. Sprite renderers implement it, and
/// so can UI images.
class AnimatedVisual {
 public:
  virtual ~AnimatedVisual() = default;
  virtual void SetAnimatedSprite(const std::shared_ptr<const Sprite>& sprite) = 0;
  [[nodiscard]] virtual Color AnimatedColor() const = 0;
  virtual void SetAnimatedColor(Color color) = 0;
};

}  // namespace dw

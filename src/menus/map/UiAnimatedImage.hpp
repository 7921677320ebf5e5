#pragma once
#include "platform/engine/Component.hpp"
#include "platform/render/AnimatedVisual.hpp"

namespace dw {

/// Lets an animator play its clips on the UI image of the same object (the start screen's character and bike
/// previews): the animator's frames and colour go to the image.
class UiAnimatedImage : public Component, public AnimatedVisual {
 public:
  DASHWELL_COMPONENT(UiAnimatedImage)

  void SetAnimatedSprite(const std::shared_ptr<const Sprite>& sprite) override;
  [[nodiscard]] Color AnimatedColor() const override;
  void SetAnimatedColor(Color color) override;
};

}  // namespace dw

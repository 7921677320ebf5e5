#include "platform/ui/CanvasScaling.hpp"

#include <cmath>

namespace dw::ui {

float CanvasScaling::ScaleFactorFor(PixelSize screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.width <= 0 || screen.height <= 0)
    return 1.0f;
  // Blending in log space makes a screen twice as wide and half as tall come out at scale 1 with match 0.5.
  const float logWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
  const float logHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
  const float match = math::Clamp01(matchWidthOrHeight);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace dw::ui

#pragma once
#include "platform/assets/EnumNames.hpp"
#include "platform/engine/Component.hpp"
#include "platform/render/Renderer.hpp"

namespace dw::ui {

/// How a canvas scaler picks the scale factor.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
DASHWELL_ENUM_NAMES(ScaleMode, {ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                    {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"})

/// Sets the scale factor of the canvas beside it: a layout made for `referenceResolution` keeps its proportions on
/// any screen, matching the screen's width (0), its height (1) or a blend between them.
class CanvasScaling : public Component {
 public:
  DASHWELL_COMPONENT(CanvasScaling)

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  /// The screen size the layout was made for.
  Vector2 referenceResolution{1920.0f, 1080.0f};
  /// 0 matches the width, 1 the height; in between blends them (on a logarithmic scale).
  float matchWidthOrHeight = 0.0f;
  /// The scale factor in constant pixel size mode.
  float scaleFactor = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("uiScaleMode", uiScaleMode);
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
    v("scaleFactor", scaleFactor);
  }

  /// Screen pixels per canvas unit on a screen of `screen` pixels.
  [[nodiscard]] float ScaleFactorFor(PixelSize screen) const;
};

}  // namespace dw::ui

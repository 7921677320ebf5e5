#pragma once
#include "platform/render/Renderer.hpp"

namespace dw {

/// The size of the game view in pixels, kept by the render module from its renderer's output each frame
/// (1280 x 720 until a renderer reports one).
class Screen {
 public:
  [[nodiscard]] static int width();
  [[nodiscard]] static int height();
  [[nodiscard]] static PixelSize size();
  static void SetSize(PixelSize size);
};

}  // namespace dw

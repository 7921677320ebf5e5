#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/RenderPass.hpp"
#include "platform/render/Renderer.hpp"

namespace dw::test {

struct Rgba {
  int r, g, b, a;
};

/// Reads the frame back once everything, UI included, is drawn.
class FrameGrab final : public RenderPass {
 public:
  [[nodiscard]] int order() const override { return 1000; }
  void Draw(Renderer& renderer) override { renderer.ReadPixels(rgba, size); }
  /// The pixel at output (x, y), origin top-left.
  [[nodiscard]] Rgba At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  /// The pixel at a screen point (origin bottom-left, y up), as UI positions are given.
  [[nodiscard]] Rgba AtScreen(float x, float y) const {
    return At(static_cast<int>(x), size.height - 1 - static_cast<int>(y));
  }
  /// The pixel at a point of the 1920 x 1080 reference layout (origin bottom-left) on this frame's screen.
  [[nodiscard]] Rgba AtReference(float x, float y) const {
    const float scale = static_cast<float>(size.width) / 1920.0f;
    return At(static_cast<int>(x * scale), size.height - 1 - static_cast<int>(y * scale));
  }
  std::vector<uint8_t> rgba;
  PixelSize size;
};

}  // namespace dw::test

#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.hpp"
#include "platform/ui/TextLayout.hpp"

namespace dw::ui {

/// Draws a laid-out text into straight RGBA pixels: each piece in its colour (or `color`), over an outline in
/// `outlineColor` when the settings ask for one.
class TextRaster {
 public:
  /// Returns the size drawn (the layout's block), 0 x 0 for an empty text.
  static PixelSize Render(const TextLayoutSettings& settings, std::string_view plain, const TextLayoutResult& layout,
                          Color color, Color outlineColor, std::vector<uint8_t>& rgba);
};

}  // namespace dw::ui

#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/SlicedSprite.hpp"

namespace dw::ui {

/// Everything that decides an image's pixels at one size: composing it into one texture at exactly its size on
/// screen makes drawing it a single plain copy, the cheapest thing the software renderer does.
struct ImageLook {
  /// None: a plain rectangle of the colour.
  const Sprite* sprite = nullptr;
  bool sliced = false;
  SpriteBorder border;
  float pixelsPerUnitMultiplier = 1.0f;
  bool fillCenter = true;
  /// The part of the sprite shown, as fractions of its rectangle (u from the left, v from the bottom).
  float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
  /// Screen pixels per canvas unit (a sliced image's borders keep their canvas size).
  float scale = 1.0f;
  Color color = Color::White();
  PixelSize size;

  bool operator==(const ImageLook& o) const {
    return sprite == o.sprite && sliced == o.sliced && border.left == o.border.left && border.right == o.border.right &&
           border.top == o.border.top && border.bottom == o.border.bottom &&
           pixelsPerUnitMultiplier == o.pixelsPerUnitMultiplier && fillCenter == o.fillCenter && u0 == o.u0 &&
           u1 == o.u1 && v0 == o.v0 && v1 == o.v1 && scale == o.scale && color == o.color && size == o.size;
  }
};

/// Draws the look into `look.size` straight-RGBA pixels (`scratch` holds the rasterised picture); false when the
/// picture cannot be drawn.
bool ComposeImage(const ImageLook& look, std::vector<uint8_t>& out, std::vector<uint8_t>& scratch);

}  // namespace dw::ui

#include "platform/render/null/NullRenderer.hpp"

namespace dw {

TextureId NullRenderer::CreateTexture(int width, int height, const uint8_t* rgba, int /*pitch*/) {
  // No pixels are kept, so a texture made from its size alone (rgba null) is as good as one made from pixels.
  (void)rgba;
  if (width <= 0 || height <= 0) return {};
  return textures_.Add(Nothing{}, {width, height});
}

PixelSize NullRenderer::TextureSize(TextureId texture) const {
  const auto* slot = textures_.Find(texture);
  return slot ? slot->size : PixelSize{};
}

void NullRenderer::Draw(const TextureDraw& draw) {
  if (!textures_.Find(draw.texture)) return;
  ++draws_;
  last_ = draw;
}

}  // namespace dw

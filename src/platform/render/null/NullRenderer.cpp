#include "platform/render/null/NullRenderer.hpp"

namespace dw {

TextureId NullRenderer::CreateTexture(int width, int height, const uint8_t* rgba, int /*pitch*/) {
  if (width <= 0 || height <= 0 || !rgba) return {};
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

#pragma once
#include "platform/render/Renderer.hpp"
#include "platform/render/TextureSlots.hpp"

namespace dw {

/// A renderer that draws nothing but keeps sizes and counts what it was asked to draw (tests, benchmarks,
/// headless runs without a screenshot).
class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(PixelSize output = {1280, 720}) : output_(output) {}

  [[nodiscard]] const char* Name() const override { return "null"; }
  [[nodiscard]] PixelSize OutputSize() const override { return output_; }

  [[nodiscard]] TextureId CreateTexture(int width, int height, const uint8_t* rgba, int pitch) override;
  void UpdateTexture(TextureId, const uint8_t*, int) override {}
  void UpdateTextureRows(TextureId, int, int, const uint8_t*, int) override {}
  void DestroyTexture(TextureId texture) override { textures_.Remove(texture); }
  [[nodiscard]] PixelSize TextureSize(TextureId texture) const override;
  [[nodiscard]] bool UsesPixels() const override { return false; }

  void Clear(Color) override {}
  void Draw(const TextureDraw& draw) override;
  void FillRect(const RectFloat&, Color) override {}
  void SetClipRect(const RectInt*) override {}
  bool ReadPixels(std::vector<uint8_t>&, PixelSize&) override { return false; }
  void Present() override {}

  /// Quads drawn with a live texture so far, and the last of them.
  [[nodiscard]] int drawCount() const { return draws_; }
  [[nodiscard]] const TextureDraw& lastDraw() const { return last_; }
  [[nodiscard]] std::size_t textureCount() const { return textures_.LiveCount(); }

 private:
  struct Nothing {};
  TextureSlots<Nothing> textures_;
  PixelSize output_;
  TextureDraw last_;
  int draws_ = 0;
};

}  // namespace dw

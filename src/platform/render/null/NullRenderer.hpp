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
  void SetOutputSize(PixelSize size) { output_ = size; }

  [[nodiscard]] TextureId CreateTexture(int width, int height, const uint8_t* rgba, int pitch) override;
  void UpdateTexture(TextureId, const uint8_t*, int) override {}
  void DestroyTexture(TextureId texture) override { textures_.Remove(texture); }
  [[nodiscard]] PixelSize TextureSize(TextureId texture) const override;
  [[nodiscard]] bool UsesPixels() const override { return false; }

  void Clear(Color) override { ++clears_; }
  void Draw(const TextureDraw& draw) override;
  void FillRect(const RectFloat&, Color) override { ++fills_; }
  void SetClipRect(const RectInt*) override {}
  bool ReadPixels(std::vector<uint8_t>&, PixelSize&) override { return false; }
  void Present() override { ++presents_; }

  /// Quads drawn with a live texture since the last ResetCounts, and the last of them.
  [[nodiscard]] int drawCount() const { return draws_; }
  [[nodiscard]] const TextureDraw& lastDraw() const { return last_; }
  [[nodiscard]] int fillCount() const { return fills_; }
  [[nodiscard]] int clearCount() const { return clears_; }
  [[nodiscard]] int presentCount() const { return presents_; }
  [[nodiscard]] std::size_t textureCount() const { return textures_.LiveCount(); }
  void ResetCounts() { draws_ = fills_ = clears_ = presents_ = 0; }

 private:
  struct Nothing {};
  TextureSlots<Nothing> textures_;
  PixelSize output_;
  TextureDraw last_;
  int draws_ = 0;
  int fills_ = 0;
  int clears_ = 0;
  int presents_ = 0;
};

}  // namespace dw

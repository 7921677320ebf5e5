#pragma once
#include <cstdint>
#include <memory>

#include "platform/render/Renderer.hpp"
#include "platform/render/TextureSlots.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace dw {

/// The SDL2 backend: a window's renderer (accelerated with vsync where available, else software), or the
/// software renderer drawing on a surface, which needs no display and no video subsystem.
class SdlRenderer final : public Renderer {
 public:
  /// A renderer for `window` (not owned; it must outlive the renderer). Logs which kind it got.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync = true);
  /// The software renderer on a surface of `size` pixels, for headless screenshots and benchmarks.
  static std::unique_ptr<SdlRenderer> ForSurface(PixelSize size);

  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  [[nodiscard]] const char* Name() const override { return software_ ? "sdl-software" : "sdl-accelerated"; }
  [[nodiscard]] PixelSize OutputSize() const override;

  [[nodiscard]] TextureId CreateTexture(int width, int height, const uint8_t* rgba, int pitch) override;
  void UpdateTexture(TextureId texture, const uint8_t* rgba, int pitch) override;
  void UpdateTextureRows(TextureId texture, int firstRow, int rows, const uint8_t* rgba, int pitch) override;
  void DestroyTexture(TextureId texture) override;
  [[nodiscard]] PixelSize TextureSize(TextureId texture) const override;

  void Clear(Color color) override;
  void Draw(const TextureDraw& draw) override;
  void FillRect(const RectFloat& rect, Color color) override;
  void SetClipRect(const RectInt* clip) override;
  bool ReadPixels(std::vector<uint8_t>& rgba, PixelSize& size) override;
  void Present() override;

  [[nodiscard]] bool software() const { return software_; }

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    uint8_t r = 255, g = 255, b = 255, a = 255;  // the modulation last set, so unchanged tints cost nothing
  };
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software);
  bool Upload(SDL_Texture* texture, int width, int firstRow, int rows, const uint8_t* rgba, int pitch);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // owned; only for the surface renderer
  uint32_t textureFormat_;
  bool software_;
  TextureSlots<Texture> textures_;
  std::vector<uint8_t> conversion_;
};

}  // namespace dw

#pragma once
#include <memory>

#include "platform/render/Renderer.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace dw {

class SdlRenderer;

/// A window's renderer that can draw each frame into an off-screen picture of a share of the window's size and
/// stretch it over the window when the frame is shown: fewer pixels to draw for the same picture on screen.
/// The game sees the smaller picture as its output (Screen, cameras, canvases and pointer all follow it).
class ScaledWindowRenderer final : public Renderer {
 public:
  ScaledWindowRenderer(SDL_Window* window, std::unique_ptr<SdlRenderer> inner);
  ~ScaledWindowRenderer() override;
  ScaledWindowRenderer(const ScaledWindowRenderer&) = delete;
  ScaledWindowRenderer& operator=(const ScaledWindowRenderer&) = delete;

  /// The share of the window's pixels drawn on each side: 1 draws at the window's size, 0.75 draws 56% of its
  /// pixels. Values are kept between 0.25 and 1. When the renderer cannot draw off screen it stays at 1 (logged).
  void SetScale(float scale);
  [[nodiscard]] float scale() const { return scale_; }
  /// Whether frames wait for the display's refresh.
  [[nodiscard]] bool vsync() const;

  [[nodiscard]] const char* Name() const override;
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
  /// Stretches the off-screen picture over the window and shows it; follows a changed window size.
  void Present() override;
  /// Makes the off-screen picture fit the window's present size before a frame is drawn (the window was resized,
  /// or never got the size it asked for).
  void FitWindow();

 private:
  /// Makes the off-screen picture match the window's size and the scale (none at scale 1). Call with the
  /// window as the render target.
  void FitTarget();

  SDL_Window* window_;
  std::unique_ptr<SdlRenderer> inner_;
  SDL_Renderer* sdl_;
  SDL_Texture* target_ = nullptr;
  PixelSize targetSize_;
  float scale_ = 1.0f;
  bool targetsFailed_ = false;
};

}  // namespace dw

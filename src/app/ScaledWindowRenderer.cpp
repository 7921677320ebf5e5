/*
 * Wraps another renderer so that a scale below 1 draws into a smaller off-screen texture, which
 * Present stretches over the window. Between frames that texture stays bound as SDL's render
 * target, so the forwarded drawing calls land in it without knowing. At full scale, or when no
 * texture can be made, target_ is null and drawing goes straight to the window. The window must be
 * the bound target whenever its size is measured.
 */
#include "ScaledWindowRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.hpp"
#include "platform/render/sdl/SdlRenderer.hpp"

namespace dw {
namespace {
// Lower requests are raised to this: 0.1 becomes 0.25, so a 1280x720 window is drawn at 320x180.
constexpr float kSmallestScale = 0.25f;
}

ScaledWindowRenderer::ScaledWindowRenderer(SDL_Window* window, std::unique_ptr<SdlRenderer> inner)
    : window_(window), inner_(std::move(inner)), sdl_(SDL_GetRenderer(window)) {}

ScaledWindowRenderer::~ScaledWindowRenderer() {
  // The texture is unbound before it is destroyed, and this body runs before inner_ is released.
  if (target_) {
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_DestroyTexture(target_);
  }
}

void ScaledWindowRenderer::SetScale(float scale) {
  scale_ = std::clamp(scale, kSmallestScale, 1.0f);
  FitWindow();
}

// Unbinding comes first because SDL would otherwise report the texture's size. At scale 0.5 a 1920
// wide window would then give 960, and the next fit 480.
void ScaledWindowRenderer::FitWindow() {
  SDL_SetRenderTarget(sdl_, nullptr);
  FitTarget();
  if (target_) SDL_SetRenderTarget(sdl_, target_);
}

// A failed query also counts as no vsync.
bool ScaledWindowRenderer::vsync() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// Expects the window to be the bound target. A failed query or an empty size leaves the present
// texture as it is. Sizes are rounded and kept at 1 or more: 1366x768 at 0.75 gives 1025x576.
void ScaledWindowRenderer::FitTarget() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(sdl_, &width, &height) != 0 || width <= 0 || height <= 0) return;
  const PixelSize wanted{std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale_))),
                         std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale_)))};
  // After one failed creation this stays false, so Present does not try again and log a warning
  // every frame.
  const bool scaled = scale_ < 1.0f && !targetsFailed_;
  // The texture is dropped when scaling ends or the wanted size changes; a matching one is kept.
  if (target_ && (!scaled || wanted != targetSize_)) {
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }
  if (!scaled || target_) return;
  target_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wanted.width, wanted.height);
  if (!target_) {
    // Drawing at the window's full size still shows the game; only the saving is lost.
    Log::Warning("render: cannot draw off screen (", SDL_GetError(), "); drawing at the window's full size");
    targetsFailed_ = true;
    return;
  }
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
  targetSize_ = wanted;
  Log::Info("render: drawing at ", wanted.width, "x", wanted.height, " for a ", width, "x", height, " window");
}

const char* ScaledWindowRenderer::Name() const { return inner_->Name(); }
// With the off-screen picture as the render target, SDL answers its size.
PixelSize ScaledWindowRenderer::OutputSize() const { return inner_->OutputSize(); }
TextureId ScaledWindowRenderer::CreateTexture(int width, int height, const uint8_t* rgba, int pitch) {
  return inner_->CreateTexture(width, height, rgba, pitch);
}
void ScaledWindowRenderer::UpdateTexture(TextureId texture, const uint8_t* rgba, int pitch) {
  inner_->UpdateTexture(texture, rgba, pitch);
}
void ScaledWindowRenderer::UpdateTextureRows(TextureId texture, int firstRow, int rows, const uint8_t* rgba,
                                             int pitch) {
  inner_->UpdateTextureRows(texture, firstRow, rows, rgba, pitch);
}
void ScaledWindowRenderer::DestroyTexture(TextureId texture) { inner_->DestroyTexture(texture); }
PixelSize ScaledWindowRenderer::TextureSize(TextureId texture) const { return inner_->TextureSize(texture); }
void ScaledWindowRenderer::Clear(Color color) { inner_->Clear(color); }
void ScaledWindowRenderer::Draw(const TextureDraw& draw) { inner_->Draw(draw); }
void ScaledWindowRenderer::FillRect(const RectFloat& rect, Color color) { inner_->FillRect(rect, color); }
void ScaledWindowRenderer::SetClipRect(const RectInt* clip) { inner_->SetClipRect(clip); }
bool ScaledWindowRenderer::ReadPixels(std::vector<uint8_t>& rgba, PixelSize& size) {
  return inner_->ReadPixels(rgba, size);
}

void ScaledWindowRenderer::Present() {
  if (target_) {
    SDL_SetRenderTarget(sdl_, nullptr);
    // A clip rectangle left on the window would crop the stretched picture.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderCopy(sdl_, target_, nullptr, nullptr);
  }
  inner_->Present();
  // Fitting again after each frame picks up a resized window in time for the next one.
  SDL_SetRenderTarget(sdl_, nullptr);
  FitTarget();
  if (target_) SDL_SetRenderTarget(sdl_, target_);
}

}  // namespace dw

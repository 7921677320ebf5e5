#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SpriteBatch.hpp"
#include "platform/render/TextureCache.hpp"

namespace dw {

class PoseInterpolator;
class RenderPass;

/// The frame's drawing: each enabled camera (by depth) draws the sprites it sees, then the render passes (UI
/// canvases) draw on top; a requested screenshot is read back before the frame is presented.
class RenderModule final : public EngineModule {
 public:
  /// Draws with `renderer`, which must outlive the module.
  explicit RenderModule(Renderer& renderer);
  ~RenderModule() override;

  [[nodiscard]] Renderer& renderer() { return renderer_; }
  [[nodiscard]] TextureCache& textures() { return textures_; }

  void AddPass(RenderPass& pass);
  void RemovePass(RenderPass& pass);
  /// Where dynamic bodies are drawn (set by the physics layer's owner); nullptr draws transforms as they are.
  void SetPoseInterpolator(PoseInterpolator* interpolator) { interpolator_ = interpolator; }

  /// Writes the frame drawn at engine frame `frame` (Time::FrameCount numbering, from 1) to `path` as a PNG.
  void RequestScreenshot(std::string path, int64_t frame);
  /// Whether the requested screenshot has been written (false while pending or after a failure).
  [[nodiscard]] bool screenshotWritten() const { return screenshotWritten_; }
  /// Draw only frames that are captured (headless screenshots); by default every frame is drawn.
  void SetDrawOnlyCapturedFrames(bool only) { drawOnlyCaptured_ = only; }
  [[nodiscard]] bool drawsEveryFrame() const { return !drawOnlyCaptured_; }

  /// Sprites drawn in the last frame, over every camera.
  [[nodiscard]] int spritesDrawn() const { return spritesDrawn_; }

  void Render() override;

 private:
  void Capture();

  Renderer& renderer_;
  TextureCache textures_;
  SpriteBatch batch_;
  std::vector<RenderPass*> passes_;
  std::vector<class Camera*> cameras_;
  PoseInterpolator* interpolator_ = nullptr;
  std::string screenshotPath_;
  int64_t screenshotFrame_ = -1;
  std::vector<uint8_t> pixels_;
  bool screenshotWritten_ = false;
  bool drawOnlyCaptured_ = false;
  int spritesDrawn_ = 0;
};

}  // namespace dw

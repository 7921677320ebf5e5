#pragma once
#include "platform/render/RenderPass.hpp"
#include "platform/ui/UiTextures.hpp"

namespace dw {
class InputModule;
class RenderModule;
}  // namespace dw

namespace dw::ui {

/// Draws the UI canvases after the world cameras: it lays them out for the screen, then paints every graphic in
/// drawing order with its masks. It owns the textures its texts and images are drawn into. Given the input module, it
/// also tells input which presses land on the UI, so those are not the game's main action.
class UiModule final : public RenderPass {
 public:
  /// Adds itself to `render` (and to `input`'s pointer filter); both must outlive it.
  explicit UiModule(RenderModule& render, InputModule* input = nullptr);
  ~UiModule() override;
  UiModule(const UiModule&) = delete;
  UiModule& operator=(const UiModule&) = delete;

  [[nodiscard]] int order() const override { return 100; }
  void Draw(Renderer& renderer) override;

  [[nodiscard]] UiTextures& texts() { return texts_; }
  [[nodiscard]] UiTextures& images() { return images_; }
  /// Graphics painted in the last frame.
  [[nodiscard]] int graphicsDrawn() const { return graphicsDrawn_; }
  /// Whether the UI is painted every frame (false headless, where only captured frames are drawn).
  [[nodiscard]] static bool DrawsEveryFrame();

 private:
  RenderModule& render_;
  InputModule* input_;
  UiTextures texts_;
  UiTextures images_;
  int graphicsDrawn_ = 0;
  static inline UiModule* current_ = nullptr;
  UiModule* previous_ = nullptr;
};

}  // namespace dw::ui

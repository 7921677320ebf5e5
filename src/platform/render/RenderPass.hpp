#pragma once

namespace dw {

class Renderer;

/// A stage of the frame's drawing after the world cameras (the UI canvases), drawn in increasing `order`.
class RenderPass {
 public:
  virtual ~RenderPass() = default;
  [[nodiscard]] virtual int order() const { return 0; }
  /// Draws onto the frame; the clip rectangle is off when it starts and must be left off.
  virtual void Draw(Renderer& renderer) = 0;
};

}  // namespace dw

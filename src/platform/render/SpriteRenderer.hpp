#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/AnimatedVisual.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"

namespace dw {

/// The world-space box a sprite covers.
struct Bounds {
  Vector3 center;
  Vector3 size;
  [[nodiscard]] Vector3 min() const { return center - size * 0.5f; }
  [[nodiscard]] Vector3 max() const { return center + size * 0.5f; }
};

/// Draws a sprite at its object's pose: colour and alpha, flips, a named sorting layer and an order within it.
/// Among equal layer and order, the sprite farther back (greater z) is drawn first, then the one enabled first.
class SpriteRenderer : public Component, public AnimatedVisual {
 public:
  DASHWELL_COMPONENT(SpriteRenderer)
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}
  SpriteRenderer(const SpriteRenderer& other);
  ~SpriteRenderer() override;

  /// Multiplies the sprite's colours; alpha fades it. White draws the picture as drawn (the fast path).
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  /// The order within the sorting layer; higher draws on top.
  int sortingOrder = 0;

  [[nodiscard]] const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  [[nodiscard]] const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  /// The layer's place in the sorting-layer list.
  [[nodiscard]] int sortingLayerIndex() const { return sortingLayerIndex_; }

  /// The world box of the sprite as last placed (its transform's pose, scale and flips); empty without a sprite.
  [[nodiscard]] Bounds bounds() const;

  /// Draws the picture at the size it was rasterised at instead of stretching it by the few pixels the raster is
  /// off (a background layer, where an unscaled copy costs a fraction of a stretched one). With `continues`, this
  /// copy carries on that one edge to edge: it is placed from where that one is drawn, their distance taken at the
  /// scale that one is drawn at, so the two meet on whole pixels whatever the zoom.
  void DrawAtRasterSize(SpriteRenderer* continues = nullptr);
  [[nodiscard]] bool drawsAtRasterSize() const { return atRasterSize_; }
  /// The copy this one is placed beside; null when it is placed by its own pose.
  [[nodiscard]] SpriteRenderer* continues() const { return continues_.Get(); }

  void OnEnable() override;
  void OnDisable() override;

  void SetAnimatedSprite(const std::shared_ptr<const Sprite>& sprite) override { sprite_ = sprite; }
  [[nodiscard]] Color AnimatedColor() const override { return color; }
  void SetAnimatedColor(Color c) override { color = c; }

  /// Bookkeeping of the render registry and of the texture the sprite was last drawn with.
  struct DrawState {
    std::size_t registryIndex = static_cast<std::size_t>(-1);
    uint64_t sequence = 0;
    /// Raster pixels per natural image pixel the pictures are made at, and the scale last wanted.
    Vector2 rasterScale;
    Vector2 lastWanted;
    int stableFrames = 0;
    /// The sprite batch's pass that last settled the raster scale, so a copy and the one it continues settle once.
    uint64_t rasterPass = 0;
  };
  [[nodiscard]] DrawState& drawState() { return drawState_; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  std::string sortingLayerName_ = "Default";
  int sortingLayerIndex_ = -1;
  bool atRasterSize_ = false;
  Ref<SpriteRenderer> continues_;
  DrawState drawState_;
};

}  // namespace dw

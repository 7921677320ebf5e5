#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Math.hpp"
#include "platform/render/Renderer.hpp"

namespace dw {

class Camera;
class Picture;
class PoseInterpolator;
class Renderer;
class SpriteRenderer;
class TextureCache;

/// Draws the enabled sprites one camera sees: culls those outside its view, sorts by layer, order, depth and
/// enabling order, and rasterises each picture at the size it is drawn at.
class SpriteBatch {
 public:
  SpriteBatch();
  /// Draws every visible sprite for `camera`; returns how many were drawn.
  int Draw(Renderer& renderer, TextureCache& textures, const Camera& camera, PoseInterpolator* interpolator);

 private:
  struct Item {
    int layer;
    int order;
    float z;
    uint64_t sequence;
    SpriteRenderer* sprite;
    Vector3 position;
    float rotation;
  };
  /// Where one camera puts the world on screen.
  struct View {
    Vector3 eye;
    float pixelsPerUnit;
    float width;
    float height;
  };
  /// A sprite as it is drawn: its texture, the part of it, where on screen and how mirrored.
  struct Placement {
    TextureDraw draw;
    /// The size the sprite's pose and scale ask for, before any drawing at the raster's own size.
    Vector2 wanted;
  };
  void DrawOne(Renderer& renderer, TextureCache& textures, const Item& item, const View& view);
  bool Place(TextureCache& textures, SpriteRenderer& sprite, Vector3 position, const View& view,
             SpriteRenderer& rasterOwner, Placement& out);
  /// The raster scale `owner`'s picture is drawn at this pass, settled once a pass.
  Vector2 SettledRasterScale(TextureCache& textures, const Picture& image, SpriteRenderer& owner, Vector2 wanted) const;
  /// The world pose a sprite is drawn at.
  void DrawnPose(const SpriteRenderer& sprite, Vector3& position, float& rotation) const;

  std::vector<Item> items_;
  PoseInterpolator* interpolator_ = nullptr;
  uint64_t pass_ = 0;
};

}  // namespace dw

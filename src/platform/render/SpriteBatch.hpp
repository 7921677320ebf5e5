#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Math.hpp"

namespace dw {

class Camera;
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
  void DrawOne(Renderer& renderer, TextureCache& textures, const Item& item, Vector3 eye, float pixelsPerUnit,
               float viewWidth, float viewHeight);
  std::vector<Item> items_;
};

}  // namespace dw

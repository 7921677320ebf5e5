/*
 * Keeps a sprite's drawing settings and its membership of the registry that the batch walks, and
 * works out its world bounds. The layer name is resolved to a position that is then kept, so
 * sorting compares integers.
 */
#include "platform/render/SpriteRenderer.hpp"

#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/render/RenderRegistry.hpp"
#include "platform/render/SortingLayers.hpp"

namespace dw {

// The raster-size mode and the continued sprite are not carried over to the copy.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other),
      AnimatedVisual(other),
      color(other.color),
      flipX(other.flipX),
      flipY(other.flipY),
      sortingOrder(other.sortingOrder),
      sprite_(other.sprite_),
      sortingLayerName_(other.sortingLayerName_),
      sortingLayerIndex_(other.sortingLayerIndex_) {}

// The registry holds plain pointers, so one left behind would dangle.
SpriteRenderer::~SpriteRenderer() { RenderRegistry::Remove(*this); }

void SpriteRenderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  sortingLayerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
}

void SpriteRenderer::DrawAtRasterSize(SpriteRenderer* continues) {
  atRasterSize_ = true;
  continues_ = continues;
}

void SpriteRenderer::OnEnable() {
  // A negative index means the name is still to be looked up.
  if (sortingLayerIndex_ < 0) sortingLayerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
  RenderRegistry::Add(*this);
}

void SpriteRenderer::OnDisable() { RenderRegistry::Remove(*this); }

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return {transform().position(), {}};
  const Transform& t = transform();
  const Vector3 scale = t.worldScale();
  const Vector2 size = sprite_->size();
  const Vector2 pivot = sprite_->pivot();
  // A flip and a negative scale cancel out: flipX at scale.x -1 draws unmirrored.
  const bool mirrorX = flipX != (scale.x < 0.0f);
  const bool mirrorY = flipY != (scale.y < 0.0f);
  const float w = size.x * std::fabs(scale.x);
  const float h = size.y * std::fabs(scale.y);
  // The sprite's centre relative to its pivot, then turned with the object.
  const float cx = ((mirrorX ? pivot.x - 0.5f : 0.5f - pivot.x)) * w;
  // With pivot.y 0 and h 2 the centre lies 1 above the pivot, or 1 below it when mirrored.
  const float cy = ((mirrorY ? pivot.y - 0.5f : 0.5f - pivot.y)) * h;
  const float a = t.rotation() * math::kDeg2Rad;
  const float c = std::cos(a), s = std::sin(a);
  const Vector3 p = t.position();
  const Vector3 center{p.x + cx * c - cy * s, p.y + cx * s + cy * c, p.z};
  // Size of the upright box around the turned sprite: 4 x 2 at 90 degrees gives 2 x 4.
  const float bw = std::fabs(w * c) + std::fabs(h * s);
  const float bh = std::fabs(w * s) + std::fabs(h * c);
  return {center, {bw, bh, 0.0f}};
}

}  // namespace dw

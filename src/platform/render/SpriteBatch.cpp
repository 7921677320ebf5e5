#include "platform/render/SpriteBatch.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/PoseInterpolator.hpp"
#include "platform/render/RenderRegistry.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"

namespace dw {
namespace {

// A picture is rasterised again when the scale it is drawn at drifts this far from the scale it was rasterised at,
// or when it has been drawn at one new scale for kSettleFrames frames (a zoom that came to rest). The scale, not
// the size, is kept, so an animation's frames share it and each frame's texture is found in the cache.
constexpr float kRasterDrift = 0.12f;
constexpr int kSettleFrames = 30;
constexpr float kSameScale = 0.002f;

int RoundPositive(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

bool Near(Vector2 a, Vector2 b, float tolerance) {
  return std::fabs(a.x / b.x - 1.0f) <= tolerance && std::fabs(a.y / b.y - 1.0f) <= tolerance;
}

Vector2 RasterScale(SpriteRenderer::DrawState& state, Vector2 wanted) {
  if (state.rasterScale.x <= 0.0f || !Near(wanted, state.rasterScale, kRasterDrift)) {
    state.rasterScale = wanted;
    state.stableFrames = 0;
  } else if (!Near(wanted, state.rasterScale, kSameScale)) {
    state.stableFrames =
        state.lastWanted.x > 0.0f && Near(wanted, state.lastWanted, kSameScale) ? state.stableFrames + 1 : 0;
    if (state.stableFrames >= kSettleFrames) {
      state.rasterScale = wanted;
      state.stableFrames = 0;
    }
  }
  state.lastWanted = wanted;
  return state.rasterScale;
}

}  // namespace

SpriteBatch::SpriteBatch() { items_.reserve(1024); }

int SpriteBatch::Draw(Renderer& renderer, TextureCache& textures, const Camera& camera,
                      PoseInterpolator* interpolator) {
  const Vector3 eye = camera.transform().position();
  const float halfHeight = std::max(1e-4f, camera.orthographicSize);
  const float halfWidth = halfHeight * camera.aspect();
  items_.clear();
  for (SpriteRenderer* sprite : RenderRegistry::Sprites()) {
    const auto& picture = sprite->sprite();
    if (!picture || sprite->color.a <= 0.0f) continue;
    const GameObject& object = sprite->gameObject();
    if (((camera.cullingMask >> (object.layer() & 31)) & 1u) == 0) continue;
    const Transform& t = object.transform();
    Vector3 position;
    float rotation = 0.0f;
    if (!interpolator || !interpolator->DrawnPose(t, position, rotation)) {
      position = t.position();
      rotation = t.rotation();
    }
    // Cull by a circle around the pivot that holds the sprite however it is turned.
    const Vector3 scale = t.worldScale();
    const Vector2 size = picture->size();
    const float reach = std::max(std::fabs(scale.x), std::fabs(scale.y)) * (size.x + size.y);
    if (std::fabs(position.x - eye.x) > halfWidth + reach || std::fabs(position.y - eye.y) > halfHeight + reach)
      continue;
    items_.push_back({sprite->sortingLayerIndex(), sprite->sortingOrder, position.z, sprite->drawState().sequence,
                      sprite, position, rotation});
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
  });
  const float pixelsPerUnit = camera.pixelsPerUnit();
  const float viewWidth = static_cast<float>(camera.pixelWidth());
  const float viewHeight = static_cast<float>(camera.pixelHeight());
  for (const Item& item : items_) DrawOne(renderer, textures, item, eye, pixelsPerUnit, viewWidth, viewHeight);
  return static_cast<int>(items_.size());
}

void SpriteBatch::DrawOne(Renderer& renderer, TextureCache& textures, const Item& item, Vector3 eye,
                          float pixelsPerUnit, float viewWidth, float viewHeight) {
  SpriteRenderer& sprite = *item.sprite;
  const Sprite& picture = *sprite.sprite();
  const Picture& image = picture.picture();
  const Vector3 scale = sprite.transform().worldScale();
  const bool mirrorX = sprite.flipX != (scale.x < 0.0f);
  const bool mirrorY = sprite.flipY != (scale.y < 0.0f);
  const RectFloat& rect = picture.rect();
  const float unitsToPixels = pixelsPerUnit / picture.pixelsPerUnit();
  const float w = rect.w * std::fabs(scale.x) * unitsToPixels;
  const float h = rect.h * std::fabs(scale.y) * unitsToPixels;
  if (w < 0.25f || h < 0.25f) return;

  // Rasterise the whole image at the scale this sprite is drawn at, then take the sprite's part of it.
  const PixelSize natural = image.size();
  PixelSize size = natural;
  if (image.scalable()) {
    const Vector2 raster = RasterScale(sprite.drawState(), {w / rect.w, h / rect.h});
    size = {RoundPositive(static_cast<float>(natural.width) * raster.x),
            RoundPositive(static_cast<float>(natural.height) * raster.y)};
  }
  PixelSize made;
  const TextureId texture = textures.Get(image, size, &made);
  if (!texture) return;
  const float fx = static_cast<float>(made.width) / static_cast<float>(natural.width);
  const float fy = static_cast<float>(made.height) / static_cast<float>(natural.height);

  TextureDraw draw;
  draw.texture = texture;
  draw.source = {static_cast<int>(std::lround(rect.x * fx)), static_cast<int>(std::lround(rect.y * fy)),
                 std::max(1, static_cast<int>(std::lround(rect.w * fx))),
                 std::max(1, static_cast<int>(std::lround(rect.h * fy)))};
  // The pivot as a fraction of the drawn rectangle from its top-left, after mirroring.
  const Vector2 pivot = picture.pivot();
  const float px = mirrorX ? 1.0f - pivot.x : pivot.x;
  const float py = mirrorY ? pivot.y : 1.0f - pivot.y;
  const float sx = viewWidth * 0.5f + (item.position.x - eye.x) * pixelsPerUnit;
  const float sy = viewHeight * 0.5f - (item.position.y - eye.y) * pixelsPerUnit;
  draw.destination = {sx - px * w, sy - py * h, w, h};
  draw.pivot = {px, py};
  draw.angle = -item.rotation;
  draw.flip = static_cast<Flip>((mirrorX ? 1 : 0) | (mirrorY ? 2 : 0));
  draw.tint = sprite.color;
  renderer.Draw(draw);
}

}  // namespace dw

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

// `ready(scale)` says whether the raster at a settled new scale is there yet; until it is, the old one is drawn.
template <class Ready>
Vector2 RasterScale(SpriteRenderer::DrawState& state, Vector2 wanted, const Ready& ready) {
  if (state.rasterScale.x <= 0.0f || !Near(wanted, state.rasterScale, kRasterDrift)) {
    state.rasterScale = wanted;
    state.stableFrames = 0;
  } else if (!Near(wanted, state.rasterScale, kSameScale)) {
    state.stableFrames =
        state.lastWanted.x > 0.0f && Near(wanted, state.lastWanted, kSameScale) ? state.stableFrames + 1 : 0;
    if (state.stableFrames >= kSettleFrames && ready(wanted)) {
      state.rasterScale = wanted;
      state.stableFrames = 0;
    }
  }
  state.lastWanted = wanted;
  return state.rasterScale;
}

PixelSize RasterSizeAt(PixelSize natural, Vector2 scale) {
  return {RoundPositive(static_cast<float>(natural.width) * scale.x),
          RoundPositive(static_cast<float>(natural.height) * scale.y)};
}

}  // namespace

SpriteBatch::SpriteBatch() { items_.reserve(1024); }

void SpriteBatch::DrawnPose(const SpriteRenderer& sprite, Vector3& position, float& rotation) const {
  const Transform& t = sprite.transform();
  if (!interpolator_ || !interpolator_->DrawnPose(t, position, rotation)) {
    position = t.position();
    rotation = t.rotation();
  }
}

int SpriteBatch::Draw(Renderer& renderer, TextureCache& textures, const Camera& camera,
                      PoseInterpolator* interpolator) {
  interpolator_ = interpolator;
  ++pass_;
  const Vector3 eye = camera.transform().position();
  const float halfHeight = std::max(1e-4f, camera.orthographicSize);
  const float halfWidth = halfHeight * camera.aspect();
  items_.clear();
  for (SpriteRenderer* sprite : RenderRegistry::Sprites()) {
    const auto& picture = sprite->sprite();
    if (!picture || sprite->color.a <= 0.0f) continue;
    const GameObject& object = sprite->gameObject();
    if (((camera.cullingMask >> (object.layer() & 31)) & 1u) == 0) continue;
    Vector3 position;
    float rotation = 0.0f;
    DrawnPose(*sprite, position, rotation);
    // Cull by a circle around the pivot that holds the sprite however it is turned.
    const Vector3 scale = object.transform().worldScale();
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
  const View view{eye, camera.pixelsPerUnit(), static_cast<float>(camera.pixelWidth()),
                  static_cast<float>(camera.pixelHeight())};
  for (const Item& item : items_) DrawOne(renderer, textures, item, view);
  interpolator_ = nullptr;
  return static_cast<int>(items_.size());
}

Vector2 SpriteBatch::SettledRasterScale(TextureCache& textures, const Picture& image, SpriteRenderer& owner,
                                        Vector2 wanted) const {
  SpriteRenderer::DrawState& state = owner.drawState();
  if (state.rasterPass == pass_) return state.rasterScale;
  state.rasterPass = pass_;
  return RasterScale(state, wanted,
                     [&](Vector2 scale) { return textures.Prepare(image, RasterSizeAt(image.size(), scale)); });
}

bool SpriteBatch::Place(TextureCache& textures, SpriteRenderer& sprite, Vector3 position, const View& view,
                        SpriteRenderer& rasterOwner, Placement& out) {
  const Sprite& picture = *sprite.sprite();
  const Picture& image = picture.picture();
  const Vector3 scale = sprite.transform().worldScale();
  const bool mirrorX = sprite.flipX != (scale.x < 0.0f);
  const bool mirrorY = sprite.flipY != (scale.y < 0.0f);
  const RectFloat& rect = picture.rect();
  const float unitsToPixels = view.pixelsPerUnit / picture.pixelsPerUnit();
  float w = rect.w * std::fabs(scale.x) * unitsToPixels;
  float h = rect.h * std::fabs(scale.y) * unitsToPixels;
  if (w < 0.25f || h < 0.25f) return false;
  out.wanted = {w, h};

  // Rasterise the whole image at the scale this sprite is drawn at, then take the sprite's part of it.
  const PixelSize natural = image.size();
  PixelSize size = natural;
  if (image.scalable()) {
    size = RasterSizeAt(natural, SettledRasterScale(textures, image, rasterOwner, {w / rect.w, h / rect.h}));
  }
  PixelSize made;
  const TextureId texture = textures.Get(image, size, &made);
  if (!texture) return false;
  const float fx = static_cast<float>(made.width) / static_cast<float>(natural.width);
  const float fy = static_cast<float>(made.height) / static_cast<float>(natural.height);

  TextureDraw& draw = out.draw;
  draw.texture = texture;
  draw.source = {static_cast<int>(std::lround(rect.x * fx)), static_cast<int>(std::lround(rect.y * fy)),
                 std::max(1, static_cast<int>(std::lround(rect.w * fx))),
                 std::max(1, static_cast<int>(std::lround(rect.h * fy)))};
  const bool atRasterSize = sprite.drawsAtRasterSize() && image.scalable();
  if (atRasterSize) {
    w = static_cast<float>(draw.source.w);
    h = static_cast<float>(draw.source.h);
  }
  // The pivot as a fraction of the drawn rectangle from its top-left, after mirroring.
  const Vector2 pivot = picture.pivot();
  const float px = mirrorX ? 1.0f - pivot.x : pivot.x;
  const float py = mirrorY ? pivot.y : 1.0f - pivot.y;
  const float sx = view.width * 0.5f + (position.x - view.eye.x) * view.pixelsPerUnit;
  const float sy = view.height * 0.5f - (position.y - view.eye.y) * view.pixelsPerUnit;
  draw.destination = {sx - px * w, sy - py * h, w, h};
  // On whole pixels, so that a copy placed a whole number of pixels further meets it exactly.
  if (atRasterSize) draw.destination.x = std::floor(draw.destination.x + 0.5f);
  if (atRasterSize) draw.destination.y = std::floor(draw.destination.y + 0.5f);
  draw.pivot = {px, py};
  draw.flip = static_cast<Flip>((mirrorX ? 1 : 0) | (mirrorY ? 2 : 0));
  draw.tint = sprite.color;
  return true;
}

void SpriteBatch::DrawOne(Renderer& renderer, TextureCache& textures, const Item& item, const View& view) {
  SpriteRenderer& sprite = *item.sprite;
  SpriteRenderer* leader = sprite.continues();
  if (leader && (!leader->sprite() || &leader->sprite()->picture() != &sprite.sprite()->picture())) leader = nullptr;
  Placement placed;
  if (!Place(textures, sprite, item.position, view, leader ? *leader : sprite, placed)) return;
  if (leader) {
    // Carry on from where the copy this one continues is drawn (culled or not), their distance measured at the
    // scale that copy is drawn at and rounded to whole pixels: the two meet without a seam and neither stretches.
    Vector3 leaderPosition;
    float leaderRotation = 0.0f;
    DrawnPose(*leader, leaderPosition, leaderRotation);
    Placement lead;
    if (Place(textures, *leader, leaderPosition, view, *leader, lead)) {
      const float kx = lead.draw.destination.w / lead.wanted.x * view.pixelsPerUnit;
      const float ky = lead.draw.destination.h / lead.wanted.y * view.pixelsPerUnit;
      placed.draw.destination.x = lead.draw.destination.x + std::round((item.position.x - leaderPosition.x) * kx);
      placed.draw.destination.y = lead.draw.destination.y - std::round((item.position.y - leaderPosition.y) * ky);
    }
  }
  placed.draw.angle = -item.rotation;
  renderer.Draw(placed.draw);
}

}  // namespace dw

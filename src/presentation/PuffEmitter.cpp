/*
 * Runs a fixed pool of puffs, one for each direct child with a sprite, so spraying creates no
 * objects. Update first pays out the puffs due, then ages and moves the live ones. Expired puffs
 * are hidden and become free for Emit again.
 */
#include "PuffEmitter.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

void PuffEmitter::Awake() {
  puffs_.clear();
  for (Transform* child : transform().children())
    if (SpriteRenderer* sprite = child->gameObject().GetComponent<SpriteRenderer>()) {
      puffs_.push_back({Ref<SpriteRenderer>(sprite), {}, 0.0f, false});
      sprite->gameObject().SetActive(false);
    }
}

float PuffEmitter::Draw() {
  // The unsigned state wraps around, and its top 24 bits are scaled to the range from -1 to just
  // under 1: a shifted value of 8388608 gives 0.
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void PuffEmitter::Emit() {
  for (Puff& puff : puffs_) {
    SpriteRenderer* sprite = puff.sprite.Get();
    // Takes the first free puff; when all are live, nothing is thrown and no random number is
    // drawn.
    if (puff.live || !sprite) continue;
    puff.live = true;
    puff.age = 0.0f;
    puff.velocity = {velocity.x + velocityJitter.x * Draw(), velocity.y + velocityJitter.y * Draw(), 0.0f};
    GameObject& object = sprite->gameObject();
    object.SetActive(true);
    object.transform().SetPosition(transform().position());
    object.transform().SetLocalScale({startScale, startScale, 1.0f});
    sprite->color.a = 1.0f;
    return;
  }
}

void PuffEmitter::Burst(int count) {
  for (int i = 0; i < count; ++i) Emit();
}

int PuffEmitter::liveCount() const {
  int live = 0;
  for (const Puff& puff : puffs_) live += puff.live ? 1 : 0;
  return live;
}

void PuffEmitter::Update() {
  const float dt = Time::DeltaTime();
  if (playing_ && puffsPerSecond > 0.0f) {
    // Carries fractions between frames: 18 puffs per second at 0.02 s adds 0.36, so the third
    // frame reaches 1.08, throws one and keeps 0.08.
    owed_ += puffsPerSecond * dt;
    while (owed_ >= 1.0f) {
      Emit();
      // Paid even if no puff was free, so the loop ends and no backlog builds up.
      owed_ -= 1.0f;
    }
  } else {
    owed_ = 0.0f;
  }
  const LevelManager* level = FindInstance<LevelManager>();
  const float scroll = level ? level->Speed * scrollShare : 0.0f;
  for (Puff& puff : puffs_) {
    SpriteRenderer* sprite = puff.sprite.Get();
    if (!puff.live || !sprite) continue;
    puff.age += dt;
    // A lifetime of zero or less ends the puff at its first update and avoids the division.
    const float life = lifetime > 0.0f ? puff.age / lifetime : 1.0f;
    if (life >= 1.0f) {
      puff.live = false;
      sprite->gameObject().SetActive(false);
      continue;
    }
    puff.velocity.y -= gravity * dt;
    Transform& t = sprite->transform();
    t.SetPosition(t.position() + Vector3{(puff.velocity.x - scroll) * dt, puff.velocity.y * dt, 0.0f});
    const float scale = math::Lerp(startScale, endScale, life);
    t.SetLocalScale({scale, scale, 1.0f});
    sprite->color.a = 1.0f - life;
  }
}

}  // namespace dw

#pragma once
#include <cstdint>
#include <vector>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class SpriteRenderer;

/// A small spray of puffs (snow off a sledge, dust off a wheel): the sprites of its children are thrown from
/// the emitter, drift back with the scrolling world, grow and fade. It sprays while playing, and a burst throws
/// several at once (a landing). Its own draws, so the look never shifts the game's seeded randomness.
class PuffEmitter : public Behaviour {
 public:
  DASHWELL_COMPONENT(PuffEmitter)

  /// Puffs per second while playing.
  float puffsPerSecond = 18.0f;
  /// Seconds a puff lives.
  float lifetime = 0.45f;
  /// Initial velocity of a puff (world units per second) and how far each part of it may vary.
  Vector2 velocity{-3.0f, 2.0f};
  Vector2 velocityJitter{1.5f, 1.2f};
  /// Downward pull on the puffs.
  float gravity = 6.0f;
  /// Scale at birth and at the end of the puff's life.
  float startScale = 0.5f;
  float endScale = 1.3f;
  /// Puffs move left with the level at this share of its speed.
  float scrollShare = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("puffsPerSecond", puffsPerSecond);
    v("lifetime", lifetime);
    v("velocity", velocity);
    v("velocityJitter", velocityJitter);
    v("gravity", gravity);
    v("startScale", startScale);
    v("endScale", endScale);
    v("scrollShare", scrollShare);
  }

  /// Takes the children's sprites as the puffs and hides them.
  void Awake() override;
  void Update() override;

  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  [[nodiscard]] bool isPlaying() const { return playing_; }
  /// Throws `count` puffs at once (as many as are free).
  void Burst(int count);
  /// Puffs in the air now.
  [[nodiscard]] int liveCount() const;

 private:
  struct Puff {
    Ref<SpriteRenderer> sprite;
    Vector3 velocity;
    float age = 0.0f;
    bool live = false;
  };
  void Emit();
  float Draw();  // [-1, 1]

  std::vector<Puff> puffs_;
  float owed_ = 0.0f;
  uint32_t state_ = 0x9e3779b9u;
  bool playing_ = false;
};

}  // namespace dw

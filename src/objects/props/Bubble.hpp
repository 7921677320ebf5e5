#pragma once
#include <vector>

#include "objects/DWActionOnTouch.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/engine/Math.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

struct GameEvent;

/// A big bubble of the lake that drifts and picks up a character that touches it: it carries its passenger
/// along the run (collecting for it, making every platform solid from both sides) until the run has gone
/// maxDistance, until it touches the ground or another bubble, or until the passenger jumps out.
class Bubble : public DWActionOnTouch {
 public:
  DASHWELL_COMPONENT(Bubble)
  DASHWELL_FIELD_REFS

  /// Drift while empty and while carrying, in world units per second.
  Vector3 initialSpeed;
  Vector3 speedWithCharacter;
  /// Range (minimum, maximum) of the random vertical offset of its start position.
  Vector2 startOffsetY;
  /// The highest local height it reaches.
  float maxPositionY = 0.0f;
  /// Run distance after which a passenger is dropped.
  float maxDistance = 3.0f;
  /// Vertical distance between the bubble's centre and its passenger.
  float characterOffsetY = 0.0f;
  AudioClipRef enterBubbleClip;
  AudioClipRef exitBubbleClip;
  /// Its animator and its body (its first child), taken at creation.
  Ref<Animator> animator;
  Ref<GameObject> body;
  /// Local position at creation.
  Vector3 originalPosition;
  /// The passenger, if any.
  Ref<PlayableCharacter> character;
  /// Run distance covered while carrying.
  float traveledDistance = 0.0f;
  bool exploding = false;
  /// The characters inside some bubble at the moment: none of them enters another.
  static std::vector<Ref<PlayableCharacter>> characters;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The touch, then collecting for its passenger, then bursting on the ground or another bubble.
  void OnTriggerBegin(Collider2D& other) override;
  /// An empty bubble takes in a character that is in no bubble.
  void OnTouch(PlayableCharacter& player) override;
  /// Drifts, drops its passenger after maxDistance, and carries it along.
  void LateUpdate() override;

  void CharacterEnterBubble(PlayableCharacter& player);
  /// Bursts: lets its passenger out with its physics and collider back. Once per appearance.
  void Explode();
  /// Back to the start position with a new random offset; no longer exploding.
  void ResetPosition();

  /// Whether `player` is inside some bubble.
  [[nodiscard]] static bool IsCarried(const PlayableCharacter& player);

  template <class V>
  void Fields(V& v) {
    DWActionOnTouch::Fields(v);
    v("initialSpeed", initialSpeed);
    v("speedWithCharacter", speedWithCharacter);
    v("startOffsetY", startOffsetY);
    v("maxPositionY", maxPositionY);
    v("maxDistance", maxDistance);
    v("characterOffsetY", characterOffsetY);
    v("enterBubbleClip", enterBubbleClip);
    v("exitBubbleClip", exitBubbleClip);
  }

 private:
  void OnGameEvent(const GameEvent& event);
  void PlayClip(const AudioClipRef& clip);
  static void Forget(const PlayableCharacter* player);
  Subscription gameEvents_;
  bool carrying_ = false;  // a passenger was taken in and has not been let out (it may have left the scene)
};

}  // namespace dw

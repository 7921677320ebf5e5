#pragma once
#include "DWActionOnTouch.hpp"
#include "platform/engine/Math.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace dw {

/// A hazard: the player's touch kills (forced or not), the hazard flashes red and shakes or is thrown off,
/// and the camera may shake. Computer-driven runners pass through unharmed.
class DWKillsPlayerOnTouch : public DWActionOnTouch {
 public:
  DASHWELL_COMPONENT(DWKillsPlayerOnTouch)
  DASHWELL_FIELD_REFS

  /// Kill through god mode and every protective power-up.
  bool killEvenIfInvulnerable = false;
  /// Flash and shake (or throw off) the hazard after a kill.
  bool playHitAnimation = true;
  /// Radius of the hazard's own shake.
  float shakeIntensityOnKill = 0.5f;
  /// The hit throws the hazard off instead of shaking it.
  bool ApplyProjectionEffect = false;
  bool shakeCamera = false;
  float cameraShakeDuration = 0.25f;
  float cameraShakeAmplitude = 0.5f;
  /// The local pose recorded when the object wakes; each appearance starts from it.
  Vector3 startPosition;
  float startRotation = 0.0f;
  /// The touch trigger, and the solid collider used while thrown off.
  Ref<BoxCollider2D> triggerCollider;
  Ref<BoxCollider2D> physicCollider;

  /// Records the starting pose.
  void Awake() override;
  /// Back to the starting pose; a thrown-off hazard is made ready again.
  void OnEnable() override;
  void OnTouch(PlayableCharacter& player) override;
  /// Starts the hit reaction.
  virtual void PlayHitAnimation();
  /// The 0.4 s hit reaction: red to white, with a shake or the throw.
  virtual Routine ShakeRoutine();

  template <class V>
  void Fields(V& v) {
    DWActionOnTouch::Fields(v);
    v("killEvenIfInvulnerable", killEvenIfInvulnerable);
    v("playHitAnimation", playHitAnimation);
    v("shakeIntensityOnKill", shakeIntensityOnKill);
    v("ApplyProjectionEffect", ApplyProjectionEffect);
    v("shakeCamera", shakeCamera);
    v("cameraShakeDuration", cameraShakeDuration);
    v("cameraShakeAmplitude", cameraShakeAmplitude);
    v("triggerCollider", triggerCollider);
    v("physicCollider", physicCollider);
  }
};

}  // namespace dw

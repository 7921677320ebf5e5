#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

class Collider2D;

/// The base of everything a runner collects by touching it: an optional effect copy and sound at the pickup,
/// and the hooks that subclasses fill with what the pickup gives.
class PickableObject : public Behaviour {
 public:
  DASHWELL_COMPONENT(PickableObject)
  DASHWELL_FIELD_REFS

  /// A template copied at the pickup's position and rotation when it is taken; none when empty.
  Ref<GameObject> PickEffect;
  /// Played once where the pickup is, at the sound manager's effects volume; none when empty.
  AudioClipRef PickSoundFx;

  /// Hands the touching object to TriggerEnter.
  void OnTriggerBegin(Collider2D& other) override;
  /// Something touched the pickup.
  virtual void TriggerEnter(GameObject& collidingObject);
  /// Gives the pickup's reward; empty in the base.
  virtual void ObjectPicked() {}

  template <class V>
  void Fields(V& v) {
    v("PickEffect", PickEffect);
    v("PickSoundFx", PickSoundFx);
  }

 protected:
  /// Copies PickEffect where the pickup is.
  void SpawnPickEffect();
  /// Plays PickSoundFx where the pickup is, when a sound manager exists.
  void PlayPickSound();
};

}  // namespace dw

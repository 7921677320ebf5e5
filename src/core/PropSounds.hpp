#pragma once
#include "platform/engine/Behaviour.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

/// Gives the audio source on its object a new random pitch (0.6 to 1.1) each time it is enabled.
class RandomPitch : public Behaviour {
 public:
  DASHWELL_COMPONENT(RandomPitch)
  void OnEnable() override;
  template <class V>
  void Fields(V&) {}
};

/// A ball that bounces audibly once: the first collision plays the clip, then the clip is forgotten.
class BallBounceSound : public Behaviour {
 public:
  DASHWELL_COMPONENT(BallBounceSound)
  AudioClipRef audioClip;
  void OnCollisionBegin(const CollisionInfo& collision) override;
  template <class V>
  void Fields(V& v) {
    v("audioClip", audioClip);
  }
};

/// Plays its clip the first time the player's character enters its trigger; enabled again (a reused
/// segment), it plays again.
class TriggerSoundEffectOnTouche : public Behaviour {
 public:
  DASHWELL_COMPONENT(TriggerSoundEffectOnTouche)
  AudioClipRef clip;
  float AudioClipVolume = 0.6f;
  bool hasBeenTouchOnce = false;
  void OnTriggerBegin(Collider2D& other) override;
  void OnDisable() override { hasBeenTouchOnce = false; }
  template <class V>
  void Fields(V& v) {
    v("clip", clip);
    v("AudioClipVolume", AudioClipVolume);
  }
};

}  // namespace dw

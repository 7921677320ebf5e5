#pragma once
#include "AudioClipRef.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class AudioSource;

/// Names a scene's music. The base start makes SoundClip the background music on a source of its own.
class BackgroundMusic : public Behaviour {
 public:
  DASHWELL_COMPONENT(BackgroundMusic)

  /// The scene's music.
  AudioClipRef SoundClip;
  /// The source the base start created.
  Ref<AudioSource> source;
  /// When the component woke, in wake order across the program (earlier wakes have smaller numbers).
  double initTime = 0.0;

  /// Notes the wake order.
  void Awake() override;
  /// Plays SoundClip as the background music on this object's own source.
  void Start() override;

  template <class V>
  void Fields(V& v) {
    v("SoundClip", SoundClip);
  }

 protected:
  /// The component's place in the program's wake order.
  static double NextWakeOrder();
};

}  // namespace dw

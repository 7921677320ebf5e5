#include "BackgroundMusic.hpp"

#include "SoundManager.hpp"
#include "platform/audio/AudioSource.hpp"

namespace dw {

double BackgroundMusic::NextWakeOrder() {
  // Frames can wake several components at the same game time, so the order is counted, not timed.
  static double order = 0.0;
  return order += 1.0;
}

void BackgroundMusic::Awake() { initTime = NextWakeOrder(); }

void BackgroundMusic::Start() {
  AudioSource* own = source.Get();
  if (!own) {
    own = &gameObject().AddComponent<AudioSource>();
    own->playOnAwake = false;
    source = Ref<AudioSource>(*own);
  }
  own->clip = SoundClip.Get();
  SoundManager::Instance().PlayBackgroundMusic(*own);
}

}  // namespace dw

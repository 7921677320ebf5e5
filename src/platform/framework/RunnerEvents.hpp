#pragma once
#include <memory>
#include <string_view>

namespace dw {

class AudioClip;

/// A named game event ("GameStart", "KillPlayer"...). The name refers to a literal, so raising allocates nothing.
struct GameEvent {
  std::string_view EventName;
};

/// Asks the cameras to shake.
struct CameraShakeEvent {
  float duration = 0.0f;
  float amplitude = 0.0f;
  float frequency = 0.0f;
};

/// Asks the sound manager to play a clip at the default effects volume.
struct SoundEffectEvent {
  std::shared_ptr<const AudioClip> ClipToPlay;
};

/// Raises a game event on the current engine's event bus; listeners run before this returns.
void RaiseGameEvent(std::string_view eventName);

}  // namespace dw

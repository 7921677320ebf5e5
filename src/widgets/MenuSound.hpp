#pragma once
#include "platform/engine/Math.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

/// Plays a menu click at full volume through the game's sound manager (nothing when effects are off or the
/// clip is missing).
void PlayMenuSound(const AudioClipRef& clip, Vector3 location);

}  // namespace dw

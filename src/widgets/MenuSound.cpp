/*
 * Resolves a clip reference and passes the sound to the sound manager, doing nothing if either is
 * missing.
 */
#include "MenuSound.hpp"

#include "core/DWSoundManager.hpp"

namespace dw {

void PlayMenuSound(const AudioClipRef& clip, Vector3 location) {
  if (clip.empty()) return;
  std::shared_ptr<const AudioClip> sound = clip.Get();
  if (!sound) return;
  if (DWSoundManager* sounds = DWSoundManager::Instance()) sounds->PlaySound(sound, location, false, 1.0f);
}

}  // namespace dw

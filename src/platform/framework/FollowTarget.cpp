/*
 * Looks up what to follow on each call, a given target before the level's first character, and
 * puts the object there plus the offset without smoothing; when neither exists the object stays
 * put.
 */
#include "FollowTarget.hpp"

#include "LevelManager.hpp"
#include "platform/engine/Instance.hpp"

namespace dw {

GameObject* FollowTarget::CurrentTarget() const {
  if (GameObject* given = target.Get()) return given;
  const LevelManager* level = FindInstance<LevelManager>();
  if (!level || level->currentPlayableCharacters.empty()) return nullptr;
  const PlayableCharacter* first = level->currentPlayableCharacters.front().Get();
  return first ? &first->gameObject() : nullptr;
}

void FollowTarget::Place() {
  if (!following) return;
  if (const GameObject* followed = CurrentTarget()) transform().SetPosition(followed->transform().position() + offset);
}

}  // namespace dw

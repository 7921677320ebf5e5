/*
 * Removes a character at most once, guarded by isDead.
 */
#include "PlayableCharacter.hpp"

#include "platform/engine/Engine.hpp"

namespace dw {

void PlayableCharacter::Die() {
  if (isDead) return;
  isDead = true;
  Destroy(gameObject());
}

}  // namespace dw

/*
 * Hands the given frame's sprite to the scene renderer, if set.
 */
#include "FauxFixeSpriteAnimation.hpp"

namespace dw {

void FauxFixeSpriteAnimation::ShowFrame(const SpriteRef& frame) {
  if (SpriteRenderer* target = spriteRender.Get()) target->SetSprite(frame.Get());
}

}  // namespace dw

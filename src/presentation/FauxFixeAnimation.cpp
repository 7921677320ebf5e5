/*
 * Puts the given frame's sprite on the UI image, if set.
 */
#include "FauxFixeAnimation.hpp"

namespace dw {

void FauxFixeAnimation::ShowFrame(const SpriteRef& frame) {
  if (ui::Image* target = image.Get()) target->sprite = frame.Get();
}

}  // namespace dw

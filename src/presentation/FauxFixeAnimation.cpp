#include "FauxFixeAnimation.hpp"

#include "FrameSequence.hpp"

namespace dw {

void FauxFixeAnimation::OnEnable() {
  StopRoutine("Animation");
  StartRoutine("Animation", Animation());
}

void FauxFixeAnimation::OnDisable() { StopRoutine("Animation"); }

Routine FauxFixeAnimation::Animation() {
  while (gameObject().activeInTree()) {
    if (const SpriteRef* frame = TakeFrame(sprites, index))
      if (ui::Image* target = image.Get()) target->sprite = frame->Get();
    co_await WaitRealSeconds{timeSinceChange};
  }
}

}  // namespace dw

#include "FauxFixeSpriteAnimation.hpp"

#include "FrameSequence.hpp"

namespace dw {

void FauxFixeSpriteAnimation::OnEnable() {
  StopRoutine("Animation");
  StartRoutine("Animation", Animation());
}

void FauxFixeSpriteAnimation::OnDisable() { StopRoutine("Animation"); }

Routine FauxFixeSpriteAnimation::Animation() {
  while (gameObject().activeInTree()) {
    if (const SpriteRef* frame = TakeFrame(sprites, index))
      if (SpriteRenderer* target = spriteRender.Get()) target->SetSprite(frame->Get());
    co_await WaitRealSeconds{timeSinceChange};
  }
}

}  // namespace dw

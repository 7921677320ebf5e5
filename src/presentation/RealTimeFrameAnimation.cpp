/*
 * Steps through the sprites in a named routine that runs from OnEnable to OnDisable.
 */
#include "RealTimeFrameAnimation.hpp"

namespace dw {

void RealTimeFrameAnimation::OnEnable() {
  StopRoutine("Animation");
  StartRoutine("Animation", Animation());
}

void RealTimeFrameAnimation::OnDisable() { StopRoutine("Animation"); }

Routine RealTimeFrameAnimation::Animation() {
  while (gameObject().activeInTree()) {
    if (!sprites.empty()) {
      const int count = static_cast<int>(sprites.size());
      // The second modulo keeps a negative index in range: with 4 frames, -1 becomes 3.
      const int at = ((index % count) + count) % count;
      ++index;
      ShowFrame(sprites[static_cast<std::size_t>(at)]);
    }
    co_await WaitRealSeconds{timeSinceChange};
  }
}

}  // namespace dw

/*
 * Holds down the main action of a touching NPC for a set time, in a routine that outlasts the
 * touch itself.
 */
#include "AIActionOnTouch.hpp"

#include "platform/engine/Time.hpp"

namespace dw {

void AIActionOnTouch::OnTouch(PlayableCharacter& player) {
  if (!player.gameObject().HasTag("NPC")) return;
  StartRoutine(PressMainAction(Ref<PlayableCharacter>(player)));
}

Routine AIActionOnTouch::PressMainAction(Ref<PlayableCharacter> player) {
  co_await WaitFrameEnd{};
  if (PlayableCharacter* runner = player.Get()) runner->MainActionStart();
  float elapsed = 0.0f;
  while (elapsed < mainActionDuration) {
    co_await WaitFrameEnd{};
    elapsed += Time::DeltaTime();
  }
  // Looked up again after the waits, because the runner may have been destroyed meanwhile.
  if (PlayableCharacter* runner = player.Get()) runner->MainActionEnd();
}

}  // namespace dw

#include "FloatEffect.hpp"

#include "core/GameEvents.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {

void FloatEffect::ResetBonus() {
  PowerUpEffect::ResetBonus();
  // A timer that ran out at its first check (a zero duration) already removed the effect: nothing to start.
  if (isDestroying) return;
  floatForce = value;
  rigidbody = Ref<Rigidbody2D>(character ? character->GetComponent<Rigidbody2D>() : GetComponent<Rigidbody2D>());
  StopRoutine(effectsRoutine);
}

void FloatEffect::OnGameEvent(const GameEvent& gameEvent) {
  if (gameEvent.EventName == events::kJump)
    effectsRoutine = StartRoutine(AppyFloatingForce());
  else if (gameEvent.EventName == events::kMainActionEnd)
    StopRoutine(effectsRoutine);
}

Routine FloatEffect::AppyFloatingForce() {
  while (timeLeft > 0.0f) {
    Rigidbody2D* body = rigidbody.Get();
    if (body && GameManager::Instance().Status() == GameStatus::GameInProgress && body->velocity().y < 0.0f)
      body->AddForce({0.0f, floatForce});
    co_await WaitFrameEnd{};
  }
}

void FloatEffect::RemoveBonus() {
  StopRoutine(effectsRoutine);
  PowerUpEffect::RemoveBonus();
}

}  // namespace dw

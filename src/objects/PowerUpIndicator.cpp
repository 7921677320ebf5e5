#include "PowerUpIndicator.hpp"

#include "platform/engine/Engine.hpp"

namespace dw {

namespace {
constexpr float kBlinkSeconds = 1.5f;
constexpr float kBlinkStep = 0.1f;
constexpr int kBlinkToggles = 15;
}  // namespace

void PowerUpIndicator::DeclareMessages() { DefineMessage("Destroy", &PowerUpIndicator::Destroy); }

void PowerUpIndicator::SetAnimator(std::shared_ptr<const AnimatorController> controller) {
  Animator* a = animator.Get();
  if (!a) return;
  if (controller) {
    a->SetController(std::move(controller));
    a->SetEnabled(true);
  } else {
    a->SetEnabled(false);
  }
}

void PowerUpIndicator::RemoveAfterDelay(float duration) { StartRoutine("Blink", Blink(duration)); }

Routine PowerUpIndicator::Blink(float duration) {
  co_await WaitSeconds{duration - kBlinkSeconds};
  // Counted in whole toggles: fifteen steps of 0.1 s, so the sprite ends hidden exactly at the end.
  for (int toggles = 0; toggles < kBlinkToggles; ++toggles) {
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(!sprite->enabled());
    co_await WaitSeconds{kBlinkStep};
  }
  Despawn();
}

void PowerUpIndicator::Despawn() {
  StopRoutine("Blink");
  Animator* a = animator.Get();
  // Without a running "Despawn" animation nothing would ever call Destroy, and the icon would stay behind.
  if (!a || !a->enabledInTree() || !a->HasParameter("Despawn")) {
    Destroy();
    return;
  }
  a->SetTrigger("Despawn");
}

void PowerUpIndicator::Destroy() { ::dw::Destroy(gameObject()); }

}  // namespace dw

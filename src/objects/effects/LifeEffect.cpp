/*
 * Raises the character's lives to two and, on a kill event, drops them to one and blinks the
 * sprite before the effect ends. The blink's end and a lost life both leave through RemoveBonus,
 * where isDestroying keeps the sound and clean-up from running again.
 */
#include "LifeEffect.hpp"

#include "core/DWLevelManager.hpp"
#include "core/GameEvents.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {

namespace {
constexpr float kBlinkStep = 0.1f;
constexpr int kLivesWithExtra = 2;
constexpr int kLivesWithout = 1;
}  // namespace

void LifeEffect::ResetBonus() {
  PowerUpEffect::ResetBonus();
  // A timer that ran out at its first check (a zero duration) already removed the effect: nothing to start.
  if (isDestroying) return;
  if (powerUp) PlayRecordSound(powerUp->pickUpSound);
  spriteRenderer = Ref<SpriteRenderer>(ModelSprite());
  GameManager::Instance().SetLives(kLivesWithExtra);
}

void LifeEffect::OnGameEvent(const GameEvent& gameEvent) {
  PowerUpEffect::OnGameEvent(gameEvent);
  // The base handling may have ended the effect, and then no blink may start.
  if (isDestroying) return;
  if (gameEvent.EventName == events::kKillPlayer) {
    DespawnIndicator();
    GameManager::Instance().SetLives(kLivesWithout);
    invulnerabilityRoutine = StartRoutine(Blink());
    if (DWLevelManager* level = DWLevelManager::Instance()) level->PreventKill();
  } else if (gameEvent.EventName == events::kLifeLost) {
    RemoveBonus();
  }
}

Routine LifeEffect::Blink() {
  const float blinkTime = value;
  if (blinkTime <= 0.0f) {
    RemoveBonus();
    co_return;
  }
  float elapsed = 0.0f;
  // The sprite toggles before each wait: a blink time of 0.25 toggles at 0, 0.1 and 0.2 seconds
  // and ends after 0.3.
  do {
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(!sprite->enabled());
    co_await WaitForSeconds{kBlinkStep};
    elapsed += kBlinkStep;
  } while (blinkTime > elapsed);
  RemoveBonus();
}

void LifeEffect::RemoveBonus() {
  if (isDestroying) return;
  PowerUpEffect::RemoveBonus();
  if (powerUp) PlayRecordSound(powerUp->effectSound);
  StopRoutine(invulnerabilityRoutine);
  // An odd number of toggles leaves the sprite hidden, so it is shown again here.
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(true);
}

}  // namespace dw

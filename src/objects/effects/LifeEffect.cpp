#include "LifeEffect.hpp"

#include "core/DWLevelManager.hpp"
#include "core/GameEvents.hpp"
#include "objects/effects/InvulnerabilityTaurusEffect.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {

namespace {
constexpr float kBlinkStep = 0.1f;
}  // namespace

void LifeEffect::ResetBonus() {
  PowerUpEffect::ResetBonus();
  // A timer that ran out at its first check (a zero duration) already removed the effect: nothing to start.
  if (isDestroying) return;
  if (powerUp) PlayRecordSound(powerUp->pickUpSound);
  spriteRenderer = Ref<SpriteRenderer>(ModelSprite());
  // One life more than the player has; a computer-driven runner has no lives of the player's to add to.
  extraLifeHeld = OnPlayer();
  if (extraLifeHeld) {
    GameManager& game = GameManager::Instance();
    game.SetLives(game.CurrentLives() + 1);
  }
}

void LifeEffect::OnGameEvent(const GameEvent& gameEvent) {
  PowerUpEffect::OnGameEvent(gameEvent);
  if (isDestroying) return;
  if (gameEvent.EventName == events::kKillPlayer && KillIsOurs()) {
    // On the bull the ride's protection spares the rider already: the extra life is kept for later.
    if (InvulnerabilityTaurusEffect::Protects(gameObject())) return;
    DespawnIndicator();
    // The hit costs the extra life, once: further hits during the blink are spared for nothing.
    if (extraLifeHeld) {
      GameManager& game = GameManager::Instance();
      game.SetLives(game.CurrentLives() - 1);
      extraLifeHeld = false;
    }
    invulnerabilityRoutine = StartRoutine(Blink());
    if (DWLevelManager* level = DWLevelManager::Instance()) level->PreventKill();
  } else if (gameEvent.EventName == events::kLifeLost && OnPlayer()) {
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
  do {
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(!sprite->enabled());
    co_await WaitSeconds{kBlinkStep};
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

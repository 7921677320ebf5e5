/*
 * Passes touches on to the base hazard unless skipWithDash lets a boosting "Player" through, and
 * plays the guard animation when something enters the sensor.
 */
#include "Opponent.hpp"

#include "characters/sports/IndoorSportsController.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

void Opponent::OnEnable() {
  DWKillsPlayerOnTouch::OnEnable();
  if (Sensor* sensor = guardSensor.Get())
    guardListener_ = sensor->onTriggerEnter.AddListener([this](Sensor&, Collider2D&) {
      if (Animator* a = GetComponentInChildren<Animator>(true)) a->SetTrigger("Guard");
    });
}

void Opponent::OnDisable() {
  if (Sensor* sensor = guardSensor.Get()) sensor->onTriggerEnter.RemoveListener(guardListener_);
  // The number belongs to the registration just removed; the next enabling stores a new one.
  guardListener_ = 0;
}

void Opponent::OnTouch(PlayableCharacter& player) {
  if (player.gameObject().HasTag("Player") && skipWithDash) {
    const auto* runner = player.GetComponent<IndoorSportsController>();
    // Returning here keeps the touch from the base class, so the dash has no consequence.
    if (runner && runner->IsBoosting()) return;
  }
  DWKillsPlayerOnTouch::OnTouch(player);
}

}  // namespace dw

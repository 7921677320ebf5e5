/*
 * Start hangs a trigger circle on the character, and each trigger contact that reaches
 * OnTriggerBegin starts the pull of the pickable touched. RemoveBonus takes the circle and the
 * visual away before the base class ends the effect. Both Start and the contacts check
 * isDestroying, so an effect that is already ending builds and pulls nothing.
 */
#include "MagneticEffect.hpp"

#include "characters/DWHillRider.hpp"
#include "objects/DWPickableObject.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/TypeCast.hpp"

namespace dw {

void MagneticEffect::Start() {
  if (isDestroying) return;
  radius = value;
  GameObject& holder = CircleHolder();
  CircleCollider2D& circle = holder.AddComponent<CircleCollider2D>();
  circle.SetRadius(radius);
  // With a radius of 10 the circle reaches from x -7 to x 13 in the holder's own space, so it also
  // covers the character.
  circle.SetOffset({kReach, 0.0f});
  circle.SetIsTrigger(true);
  circleCollider = Ref<CircleCollider2D>(circle);
  const auto* magnet = dynamic_cast<const MagneticPowerUp*>(powerUp.Get());
  // The visual needs a magnet record with a prefab and an indicator to sit on; the pull works
  // without it.
  if (magnet && magnet->magnetEffect && indicator) {
    Transform& follower = indicator->transform();
    GameObject& visual = Instantiate(magnet->magnetEffect->root(), &follower);
    visual.transform().SetPosition(follower.position());
    visual.transform().SetRotation(transform().rotation());
    magnetEffect = Ref<PickEffect>(visual.GetComponent<PickEffect>());
  }
  if (powerUp) PlayRecordSound(powerUp->pickUpSound);
}

GameObject& MagneticEffect::CircleHolder() {
  // The hill rider's model rides apart from its body, so the circle goes on the body's first child, which
  // stays with the body (the body itself when it has none).
  if (PlayableCharacter* rider = character.Get(); rider && TypeCast<DWHillRider>(rider)) {
    const auto& children = rider->transform().children();
    return children.empty() ? rider->gameObject() : children.front()->gameObject();
  }
  return model ? model->gameObject() : gameObject();
}

void MagneticEffect::OnTriggerBegin(Collider2D& other) {
  if (isDestroying) return;
  if (DWPickableObject* pickable = other.gameObject().GetComponent<DWPickableObject>())
    pickable->StartGetCloserToThePlayer();
}

void MagneticEffect::RemoveBonus() {
  if (CircleCollider2D* circle = circleCollider.Get()) {
    // Disabled first, so the pull does not depend on when the destruction takes effect.
    circle->SetEnabled(false);
    ::dw::Destroy(static_cast<Component&>(*circle));
  }
  circleCollider.Reset();
  if (PickEffect* visual = magnetEffect.Get()) visual->Destroy();
  magnetEffect.Reset();
  PowerUpEffect::RemoveBonus();
}

}  // namespace dw

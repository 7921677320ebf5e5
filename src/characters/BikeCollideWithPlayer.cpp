/*
 * Puts the rider back on a thrown bike at the second touch, as the first comes from the throw
 * itself.
 */
#include "BikeCollideWithPlayer.hpp"

#include "BikeController.hpp"
#include "DWCycling.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void BikeCollideWithPlayer::OnTriggerBegin(Collider2D& other) {
  if (!other.gameObject().HasTag("Player")) return;
  // A bike being ridden has nothing to catch.
  if (const BikeController* bike = GetComponent<BikeController>(); bike && !bike->detached) return;
  if (firstTime) {
    firstTime = false;
    return;
  }
  if (DWCycling* rider = player.Get()) rider->AttacheBike();
  // Armed again, so the next throw's own touch is let pass.
  firstTime = true;
}

}  // namespace dw

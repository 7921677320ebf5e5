/*
 * Registers the level objects' component types with the shared ComponentRegistry, in one flat pass
 * without conditions. The registry is fetched from Services, so it has to be available there
 * before this function is called. A new component needs both its header among the includes and its
 * own Register line below.
 */
#include "ObjectComponents.hpp"

#include "AIActionOnTouch.hpp"
#include "ActivationProbability.hpp"
#include "CarPurchase.hpp"
#include "CollectableObjectBehavior.hpp"
#include "DWActionOnTouch.hpp"
#include "DWCoin.hpp"
#include "DWKillsPlayerOnTouch.hpp"
#include "DWPickableObject.hpp"
#include "DoorController.hpp"
#include "Letter.hpp"
#include "Hat.hpp"
#include "PickEffect.hpp"
#include "PowerUpIndicator.hpp"
#include "PowerUpObject.hpp"
#include "Purchase.hpp"
#include "ReachGoalOnTouch.hpp"
#include "Sensor.hpp"
#include "SlowPlayerOnTouch.hpp"
#include "StickToHill.hpp"
#include "characters/AirBubble.hpp"
#include "effects/FloatEffect.hpp"
#include "effects/InvulnerabilityEffect.hpp"
#include "effects/InvulnerabilityTaurusEffect.hpp"
#include "effects/JumpBoostEffect.hpp"
#include "effects/LifeEffect.hpp"
#include "effects/MagneticEffect.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/framework/FollowTarget.hpp"
#include "platform/framework/PickableObject.hpp"
#include "platform/framework/ReactivateOnSpawn.hpp"
#include "props/Bubble.hpp"
#include "props/Buoys.hpp"
#include "props/CameraTrigger.hpp"
#include "props/MovingWaterObject.hpp"
#include "props/Platform.hpp"
#include "props/SledgeController.hpp"
#include "props/TrampolineJump.hpp"
#include "sports/BasketHoop.hpp"
#include "sports/Opponent.hpp"
#include "sports/SportsCage.hpp"
#include "sports/SportsStartController.hpp"
#include "sports/UniHockeyBall.hpp"
#include "sports/VolleyNet.hpp"
#include "wrestling/PantsController.hpp"
#include "wrestling/TaurusEndController.hpp"
#include "wrestling/TaurusStartController.hpp"
#include "wrestling/TaurusStopJump.hpp"

namespace dw {

// Each call names one concrete type, so registering a base class does not stand in for the classes
// derived from it. Several types have no include bearing their own name, such as HandBallCage,
// BuoyController, DWStickToHill and ReactivateChildren; check for these before dropping a header
// that seems unneeded.
void RegisterObjectComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  // The framework's pickup is registered beside the game's own DWPickableObject, which extends it
  // and passes its fields on.
  registry.Register<PickableObject>();
  registry.Register<DWPickableObject>();
  registry.Register<DWCoin>();
  // Letter and Hat share the pickup base but need their own entries: Letter adds a flight template
  // and sounds to the fields, while Hat adds none.
  registry.Register<Letter>();
  registry.Register<Hat>();
  registry.Register<CollectableObjectBehavior>();
  registry.Register<PickEffect>();
  registry.Register<DWActionOnTouch>();
  // Its Fields visits those of DWActionOnTouch first, then adds the hazard's own settings.
  registry.Register<DWKillsPlayerOnTouch>();
  registry.Register<SlowPlayerOnTouch>();
  registry.Register<ReachGoalOnTouch>();
  // Derives straight from Behaviour, so it shares nothing with the touch actions around it.
  registry.Register<DoorController>();
  registry.Register<Purchase>();
  registry.Register<CarPurchase>();
  registry.Register<AIActionOnTouch>();
  registry.Register<Sensor>();
  registry.Register<SportsStartController>();
  registry.Register<BasketHoop>();
  registry.Register<HandBallCage>();
  registry.Register<UniHockeyCage>();
  registry.Register<VolleyNet>();
  registry.Register<UniHockeyBall>();
  registry.Register<Opponent>();
  registry.Register<PowerUpObject>();
  registry.Register<PowerUpIndicator>();
  registry.Register<FloatEffect>();
  registry.Register<InvulnerabilityEffect>();
  registry.Register<InvulnerabilityTaurusEffect>();
  registry.Register<JumpBoostEffect>();
  registry.Register<LifeEffect>();
  // The pickups and hazards carry it: a segment given out again shows them all once more.
  registry.Register<ReactivateOnSpawn>();
  registry.Register<MagneticEffect>();
  // The lake's props.
  registry.Register<AirBubble>();
  registry.Register<Bubble>();
  registry.Register<Platform>();
  registry.Register<FollowTarget>();
  registry.Register<BuoyController>();
  registry.Register<SpawnBuoy>();
  registry.Register<KillBuoy>();
  registry.Register<MovingWaterObject>();
  registry.Register<TrampolineJump>();
  registry.Register<CameraTrigger>();
  registry.Register<SledgeController>();
  registry.Register<TaurusStartController>();
  registry.Register<TaurusStopJump>();
  registry.Register<TaurusEndController>();
  registry.Register<PantsController>();
  registry.Register<StickToHill>();
  registry.Register<DWStickToHill>();
  registry.Register<ActivationProbability>();
  registry.Register<ReactivateChildren>();
}

}  // namespace dw

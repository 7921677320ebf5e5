/*
 * Makes the characters' component types known to the ComponentRegistry service: bodies, colliders
 * and rendering parts first, then the controllers, their helpers, the autopilot and the cyclist's
 * bike. One function does it all, with one Register call per type. It belongs before the loading
 * of scene or prefab files that name these types.
 */
#include "CharacterComponents.hpp"

#include "AIController.hpp"
#include "Autopilot.hpp"
#include "BikeCollideWithPlayer.hpp"
#include "BikeController.hpp"
#include "DWCycling.hpp"
#include "DWHillRider.hpp"
#include "DWJumper.hpp"
#include "DWSwimmer.hpp"
#include "ModelContainer.hpp"
#include "SlidingController.hpp"
#include "boost/BoostController.hpp"
#include "boost/ChairRacingController.hpp"
#include "boost/ShoppingController.hpp"
#include "festival/HatsHandler.hpp"
#include "festival/OrvaneJumperController.hpp"
#include "festival/Umbrella.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/framework/FollowTarget.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/SpriteAppearance.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "sports/IndoorSportsController.hpp"
#include "wrestling/LutteController.hpp"

namespace dw {

void RegisterCharacterComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<Rigidbody2D>();
  registry.Register<BoxCollider2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<CapsuleCollider2D>();
  registry.Register<SpriteRenderer>();
  registry.Register<Animator>();
  registry.Register<SpriteAppearance>();
  registry.Register<LevelBox>();
  // A base class and its subclasses are registered one by one, since each call names a single
  // type: GroundedCharacter here does not bring in BikeController.
  registry.Register<GroundedCharacter>();
  registry.Register<Jumper>();
  registry.Register<DWJumper>();
  registry.Register<BoostController>();
  registry.Register<ChairRacingController>();
  registry.Register<ShoppingController>();
  registry.Register<LutteController>();
  registry.Register<DWSwimmer>();
  registry.Register<OrvaneJumperController>();
  registry.Register<Umbrella>();
  registry.Register<HatsHandler>();
  registry.Register<IndoorSportsController>();
  registry.Register<DWHillRider>();
  registry.Register<SlidingController>();
  registry.Register<FollowTarget>();
  registry.Register<AIController>();
  registry.Register<ModelContainer>();
  registry.Register<Autopilot>();
  // Throw and catch need these three together: rider and bike refer to each other, and the catch
  // zone refers to the rider and looks for the bike on its own object.
  registry.Register<DWCycling>();
  registry.Register<BikeController>();
  registry.Register<BikeCollideWithPlayer>();
}

}  // namespace dw

/*
 * Registers the component classes that level generation uses with the ComponentRegistry service,
 * the framework and physics classes first and the game's own after them.
 */
#include "GenerationComponents.hpp"

#include "DWLinkedSpawnedObject.hpp"
#include "DWLinkedSpawner.hpp"
#include "FollowingChunkPooler.hpp"
#include "LevelSpawner.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/LinkedSpawnedObject.hpp"
#include "platform/framework/LinkedSpawner.hpp"
#include "platform/framework/MovingObject.hpp"
#include "platform/framework/ObjectMover.hpp"
#include "platform/framework/ObjectPooler.hpp"
#include "platform/framework/OutOfBoundsRecycle.hpp"
#include "platform/framework/ReactivateOnSpawn.hpp"
#include "platform/physics/EdgeCollider2D.hpp"

namespace dw {

void RegisterGenerationComponents() {
  // The registry has to be in place as a service before this function runs.
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<ObjectPooler>();
  registry.Register<LinkedSpawner>();
  registry.Register<LinkedSpawnedObject>();
  registry.Register<MovingObject>();
  registry.Register<ObjectMover>();
  registry.Register<OutOfBoundsRecycle>();
  registry.Register<ReactivateOnSpawn>();
  registry.Register<EdgeCollider2D>();
  registry.Register<LevelBox>();
  // Derived classes get a line of their own; the lines for ObjectPooler and LinkedSpawner above do
  // not stand in for them.
  registry.Register<FollowingChunkPooler>();
  registry.Register<DWLinkedSpawner>();
  registry.Register<DWLinkedSpawnedObject>();
  registry.Register<LevelSpawner>();
}

}  // namespace dw

#include "GenerationComponents.hpp"

#include "DWLinkedSpawnedObject.hpp"
#include "DWLinkedSpawner.hpp"
#include "FollowingChunkPooler.hpp"
#include "LevelSpawner.hpp"
#include "generation/framework/LinkedSpawnedObject.hpp"
#include "generation/framework/LinkedSpawner.hpp"
#include "generation/framework/MovingObject.hpp"
#include "generation/framework/ObjectMover.hpp"
#include "generation/framework/ObjectPooler.hpp"
#include "generation/framework/OutOfBoundsRecycle.hpp"
#include "generation/framework/RecycleBounds.hpp"
#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterGenerationComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<ObjectPooler>();
  registry.Register<LinkedSpawner>();
  registry.Register<LinkedSpawnedObject>();
  registry.Register<MovingObject>();
  registry.Register<ObjectMover>();
  registry.Register<OutOfBoundsRecycle>();
  registry.Register<RecycleBounds>();
  registry.Register<FollowingChunkPooler>();
  registry.Register<DWLinkedSpawner>();
  registry.Register<DWLinkedSpawnedObject>();
  registry.Register<LevelSpawner>();
}

}  // namespace dw

#pragma once
#include <string>
#include <vector>

#include "generation/DWLinkedSpawnedObject.hpp"
#include "generation/FollowingChunkPooler.hpp"
#include "platform/framework/MovingObject.hpp"
#include "platform/framework/OutOfBoundsRecycle.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace dw::test {

/// An inactive segment template as a level scene holds one: entry at its origin, exit `length` units to the
/// right, a floor collider between them, scrolling with the level and recycled behind it.
inline GameObject& MakeSegmentTemplate(Scene& scene, const std::string& name, float length = 10.0f) {
  GameObject& segment = scene.CreateObject(name);
  segment.SetActive(false);
  segment.AddComponent<DWLinkedSpawnedObject>().exitPoint = {length, 0.0f, 0.0f};
  segment.AddComponent<MovingObject>();
  segment.AddComponent<OutOfBoundsRecycle>();
  auto& floor = segment.AddComponent<BoxCollider2D>();
  floor.SetSize({length, 1.0f});
  floor.SetOffset({length * 0.5f, -0.5f});
  return segment;
}

/// A segment kind of a chunk list.
inline FollowingChunk Kind(GameObject& chunkTemplate, int difficulty = 0, int poolSize = 1, bool isFallback = false) {
  FollowingChunk chunk;
  chunk.ChunkToPool = &chunkTemplate;
  chunk.difficulty = difficulty;
  chunk.poolSize = poolSize;
  chunk.isFallback = isFallback;
  return chunk;
}

/// A pooler set up before it wakes (its pool fills on waking), as a scene file would set it.
template <class Setup>
FollowingChunkPooler& MakeChunkPooler(Scene& scene, const std::string& name, Setup&& setup) {
  GameObject& object = scene.CreateDormantObject(name);
  auto& pooler = object.AddComponent<FollowingChunkPooler>();
  setup(pooler);
  scene.Wake(object);
  return pooler;
}

}  // namespace dw::test

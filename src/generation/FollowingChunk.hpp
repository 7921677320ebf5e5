#pragma once
#include <vector>

#include "platform/assets/Fields.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// The most instances of one segment kind a level makes: far more than a screen ever shows at once. A larger
/// pool size in a scene file is cut to it (and reported by the level check), so a typo cannot fill the memory.
inline constexpr int kMaxPoolSize = 50;

/// An ordered list of segment templates (scene objects kept inactive).
using TemplateList = std::vector<Ref<GameObject>>;

/// One kind of segment in a level's chunk list: its template, its difficulty tier, how many instances and
/// tickets it gets, and which segments may come right after it.
struct FollowingChunk {
  /// The segment's template; pooled instances carry its name.
  Ref<GameObject> ChunkToPool;
  /// Difficulty tier, from 0 upwards.
  int difficulty = 0;
  /// Instances made when the pool fills, and tickets the segment gets in its tier.
  int poolSize = 1;
  /// The segment may be chosen.
  bool enabled = true;
  /// The segment belongs to the calm fallback set instead of a tier.
  bool isFallback = false;
  /// Templates allowed directly after this segment; empty means any.
  TemplateList followingChunk;

  template <class V>
  void Fields(V& v) {
    v("ChunkToPool", ChunkToPool);
    v("difficulty", difficulty);
    v("poolSize", poolSize);
    v("enabled", enabled);
    v("isFallback", isFallback);
    v("followingChunk", followingChunk);
  }
};

/// An ordered list of segment kinds.
using FollowingChunkList = std::vector<FollowingChunk>;

}  // namespace dw

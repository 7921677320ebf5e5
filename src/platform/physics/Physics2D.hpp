#pragma once
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.hpp"

namespace dw {

class Collider2D;
class Rigidbody2D;
class Transform;

/// What a ray cast found; empty (false) when it hit nothing. The pointers are valid within the frame.
struct RayHit {
  Collider2D* collider = nullptr;
  /// The collider's body, or nullptr for a static collider.
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;
  /// Where the ray met the surface, and the surface's unit normal there.
  Vector2 point;
  Vector2 normal;
  /// From the origin to the point, in world units; fraction is the same over the ray's length.
  float distance = 0.0f;
  float fraction = 0.0f;

  explicit operator bool() const { return collider != nullptr; }
};

/// The physics queries and settings game code reaches without holding the world: they act on the current
/// PhysicsWorld (and find nothing, or do nothing, without one).
class Physics2D {
 public:
  static constexpr int kAllLayers = -1;
  /// Every layer but "Ignore Raycast" (2).
  static constexpr int kQueryLayers = ~(1 << 2);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// The nearest collider on a layer of `layerMask` along the ray, within `distance` of the origin.
  static RayHit Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity, int layerMask = kQueryLayers);
  /// The nearest collider along each of several rays that share a direction and a length (a row of probes), one
  /// per origin into `results` (an empty hit where a ray meets nothing). The answers of one Raycast per origin,
  /// for one search of the world; of two colliders met at the very same distance, either may be named.
  static void RaycastEach(const std::vector<Vector2>& origins, Vector2 direction, float distance, int layerMask,
                          std::vector<RayHit>& results);
  /// Every collider along the ray, nearest first, into `results` (cleared first); returns how many.
  static int RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask, std::vector<RayHit>& results);

  /// A collider containing the point, or overlapping the circle or the box (rotated by `angle` degrees).
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kQueryLayers);
  static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kQueryLayers);
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = kQueryLayers);
  /// Every collider overlapping the circle into `results` (cleared first); returns how many.
  static int OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& results);

  [[nodiscard]] static Vector2 gravity();
  /// The world's gravity (the level manager sets it when a level starts).
  static void SetGravity(Vector2 gravity);
  [[nodiscard]] static bool queriesSeeTriggers();
  static void SetQueriesSeeTriggers(bool hit);
  [[nodiscard]] static bool queriesSeeFromInside();
  static void SetQueriesSeeFromInside(bool hit);

  /// Switches collisions between two layers off (or on again) in the current world.
  static void IgnoreLayerPair(int layer1, int layer2, bool ignore = true);
  [[nodiscard]] static bool LayerPairIgnored(int layer1, int layer2);
  [[nodiscard]] static int LayerIndex(std::string_view layerName);
  [[nodiscard]] static std::string LayerName(int layer);

  /// Builds pending colliders and moves bodies to their transforms now (queries do it themselves).
  static void SyncTransforms();
};

}  // namespace dw

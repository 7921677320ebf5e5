#pragma once
#include <array>
#include <cstddef>

#include "ColliderBounds.hpp"
#include "Pose2D.hpp"
#include "platform/engine/Component.hpp"

class b2Body;
class b2Fixture;
class b2Shape;

namespace dw {

class PhysicsWorld;
class Rigidbody2D;
class Transform;

/// Receives the Box2D shapes a collider is made of, placed in its body's space.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  virtual void Add(const b2Shape& shape) = 0;
};

/// The base of the 2D colliders: a shape on the nearest Rigidbody2D up the parent chain (or, without one, on a
/// static body of its own that follows the transform). A trigger reports overlaps instead of pushing back.
/// The collider joins the current PhysicsWorld while it is active and enabled.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  /// Copies the settings; the copy is in no world until it is enabled.
  Collider2D(const Collider2D&) = default;
  ~Collider2D() override;

  [[nodiscard]] bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  /// Centre of the shape in the object's local space (scaled with the object).
  [[nodiscard]] Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  /// Friction coefficient (0.4 by default); Box2D mixes the two colliders' values.
  [[nodiscard]] float friction() const { return friction_; }
  void SetFriction(float friction);
  /// Restitution: 0 stops dead, 1 bounces back with the full speed.
  [[nodiscard]] float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  /// The world-space axis-aligned box around the shape, from the transform as it is now.
  [[nodiscard]] ColliderBounds bounds() const;
  /// bounds() in x and y only, its z left at 0: cheaper, for tests in the plane.
  [[nodiscard]] ColliderBounds planeBounds() const;
  /// The body this collider is part of, or nullptr for a static collider (and one not in a world).
  [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
  /// The collider is part of a world's simulation (active, enabled and built).
  [[nodiscard]] bool inWorld() const { return link_.fixtureCount > 0; }
  /// Whether the point (world space) lies inside the shape.
  [[nodiscard]] bool OverlapPoint(Vector2 point) const;
  /// Whether this collider and `other` are touching after the last step.
  [[nodiscard]] bool IsTouching(const Collider2D& other) const;
  /// Whether this collider touches any collider on the layers of `layerMask`.
  [[nodiscard]] bool IsTouchingLayers(int layerMask = -1) const;

  void OnEnable() override;
  void OnDisable() override;

  /// The settings data files give, for the loaders' field visitor; read before the collider is enabled.
  template <class V>
  void Fields(V& v) {
    v("isTrigger", isTrigger_);
    v("offset", offset_);
    v("friction", friction_);
    v("bounciness", bounciness_);
  }

  /// The collider a Box2D fixture belongs to (nullptr for a fixture made outside this layer).
  [[nodiscard]] static Collider2D* FromFixture(const b2Fixture* fixture);

 protected:
  /// Subclasses call it when a setting that shapes the collider changes; the shapes are rebuilt before the next
  /// step or query.
  void ShapeChanged();
  /// Adds the shapes, with `frame` the collider object's pose (and scale) in its body's space.
  virtual void CreateShapes(const Pose2D& frame, ShapeSink& sink) const = 0;
  /// The axis-aligned box around the shapes posed at `world`.
  [[nodiscard]] virtual ColliderBounds ShapeBounds(const Pose2D& world) const = 0;

 private:
  friend class PhysicsWorld;
  friend class ContactReports;

  // What ties the collider to a world. It belongs to this instance only: a copy starts unlinked.
  struct WorldLink {
    WorldLink() = default;
    WorldLink(const WorldLink&) {}
    WorldLink& operator=(const WorldLink&) { return *this; }

    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;            // the body the fixtures are on
    b2Body* ownBody = nullptr;         // the static body this collider made for itself, if any
    Rigidbody2D* rigidbody = nullptr;  // the Rigidbody2D that owns `body`, if any
    std::array<b2Fixture*, 3> fixtures{};
    int fixtureCount = 0;
    Pose2D frame;                       // the collider object's pose in the body's space when built
    Pose2D ownBodyPose;                 // where ownBody was last placed
    int layer = 0;                      // the layer the fixtures were filtered with
    const Transform* parent = nullptr;  // the transform's parent when built: a new parent may mean a new body
    std::size_t slot = 0;               // index in the world's collider list
    bool pending = false;               // waiting to be (re)built

    void Unlink() {
      world = nullptr;
      body = ownBody = nullptr;
      rigidbody = nullptr;
      fixtures = {};
      fixtureCount = 0;
      parent = nullptr;
      pending = false;
    }
  };

  WorldLink link_;
  Vector2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  bool isTrigger_ = false;
};

}  // namespace dw

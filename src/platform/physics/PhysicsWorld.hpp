#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "LayerTable.hpp"
#include "Pose2D.hpp"
#include "platform/engine/Engine.hpp"

class b2ContactFilter;
class b2World;

namespace dw {

class Collider2D;
class ContactReports;
class KinematicTriggers;
class Rigidbody2D;
class StaticMoves;

/// The Box2D world as an engine module: `PhysicsWorld physics; engine.AddModule(physics);`.
///
/// Each physics step it builds the bodies and colliders enabled or changed since the last step, moves the bodies
/// whose transforms moved, steps Box2D, writes the dynamic bodies' poses back to their transforms and then
/// delivers the contact reports. A world provides itself as a service while it lives: the newest world alive is
/// the one components join when they are enabled and that Physics2D queries. Remove it from the engine before it
/// dies if the engine runs on.
class PhysicsWorld final : public EngineModule {
 public:
  /// A world with the layer table provided now, else the built-in layers.
  PhysicsWorld();
  explicit PhysicsWorld(const LayerTable& layers);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void PhysicsStep(float dt) override;
  /// Builds what is pending and moves bodies to their transforms now; queries do it before they look.
  void SyncTransforms();

  [[nodiscard]] Vector2 gravity() const;
  void SetGravity(Vector2 gravity);
  [[nodiscard]] const LayerTable& layers() const { return layers_; }
  /// Changes the collision matrix; existing contacts are filtered again at the next step.
  void SetLayerCollision(int a, int b, bool collide);

  /// Box2D solver iterations per step.
  int velocityIterations = 8;
  int positionIterations = 3;
  /// Whether ray casts and overlap tests see triggers.
  bool queriesSeeTriggers = true;
  /// Whether a ray cast that starts inside a collider hits it (at distance 0).
  bool queriesSeeFromInside = true;

  [[nodiscard]] b2World& box2d() { return *world_; }
  [[nodiscard]] ContactReports& contacts() { return *reports_; }
  [[nodiscard]] int64_t stepCount() const { return step_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider, bool report);
  void Detach(Collider2D& collider);
  void MarkDirty(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body, bool report);
  void ApplyBodyType(Rigidbody2D& body);
  void ApplyMass(Rigidbody2D& body);

  void Flush();
  void BuildBody(Rigidbody2D& body);
  void BuildCollider(Collider2D& collider);
  void DestroyFixtures(Collider2D& collider);
  void MarkMassDirty(Rigidbody2D& body);
  [[nodiscard]] Rigidbody2D* FindBody(const Collider2D& collider) const;
  [[nodiscard]] Pose2D ColliderFrame(const Collider2D& collider, const Rigidbody2D& body) const;
  void SyncBodies();
  void SyncColliders();
  void StartMoves(float dt);
  void WriteBack();
  void AdoptEnabledComponents();

  LayerTable layers_;
  std::unique_ptr<ContactReports> reports_;
  std::unique_ptr<KinematicTriggers> kinematicTriggers_;
  std::unique_ptr<StaticMoves> staticMoves_;
  std::unique_ptr<b2ContactFilter> filter_;
  std::unique_ptr<b2World> world_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> pendingBodies_;
  std::vector<Collider2D*> pendingColliders_;
  std::vector<Rigidbody2D*> massDirty_;
  uint64_t syncedChanges_ = ~uint64_t{0};  // Transform::changeCount() at the end of the last sync
  ProvidedService<PhysicsWorld> provided_{*this};
  int64_t step_ = 0;
};

}  // namespace dw

#pragma once
#include <box2d/b2_body.h>
#include <box2d/b2_math.h>
#include <box2d/b2_world.h>

#include <vector>

namespace dw {

/// Puts the bodies that do not move by themselves (the colliders' own static bodies, kinematic and static
/// rigidbodies) where their objects now are, once per sync.
///
/// A runner's level scrolls: every frame the colliders of every segment move by the same step. Teleporting
/// each one makes Box2D take each of its fixtures out of its broad-phase tree and insert it again, since a
/// step is larger than the room the tree leaves around a box. When most of the moves share one step, the whole
/// world is shifted by it instead (Box2D moves every body and every box of its tree without rebuilding it) and
/// only the few bodies that did not scroll (the runner, what stays put) are put back where they were.
class StaticMoves {
 public:
  void Add(b2Body& body, b2Vec2 position, float angle) { moves_.push_back({&body, position, angle}); }
  /// Carries out and forgets the moves added since the last call.
  void Apply(b2World& world);

 private:
  struct Move {
    b2Body* body;
    b2Vec2 position;
    float angle;
  };
  // The bodies the shift carries, looked up once for every body of the world.
  class BodySet {
   public:
    /// Empties the set, with room for `count` bodies.
    void Reset(std::size_t count);
    void Insert(const b2Body* body);
    [[nodiscard]] bool Contains(const b2Body* body) const;

   private:
    [[nodiscard]] std::size_t SlotOf(const b2Body* body) const;
    std::vector<const b2Body*> slots_;  // open addressing, at most a quarter full
  };
  void TeleportAll();
  std::vector<Move> moves_;
  BodySet shifted_;
  std::vector<Move> others_;
  std::vector<Move> putBack_;
};

}  // namespace dw

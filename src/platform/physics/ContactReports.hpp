#pragma once
#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class Collider2D;

/// Turns Box2D's fixture contacts into the behaviours' trigger and collision reports.
///
/// Contacts are counted per pair of colliders (a capsule touches with up to three fixtures) and reported after
/// the step, never from inside Box2D. A pair that stops touching outside a step (a collider being rebuilt
/// because its size or body changed) waits for the next step before its end is reported, so a rebuild that
/// still touches reports nothing. A collider leaving the world reports its ends at once, while it still exists.
/// Each side of a pair gets an end only after it got the begin.
class ContactReports final : public b2ContactListener {
 public:
  ContactReports();

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  /// One more pair of fixtures of `a` and `b` touches (`contact` for a solid Box2D contact).
  void Touch(Collider2D& a, Collider2D& b, bool trigger, b2Contact* contact);
  /// One pair of fixtures of `a` and `b` stopped touching.
  void Part(Collider2D& a, Collider2D& b, bool trigger);

  /// Tells which step runs and whether Box2D is inside it (ends found then are reported after it).
  void SetStep(int64_t step, bool inStep) {
    step_ = step;
    inStep_ = inStep;
  }
  /// After the step: begins, stays (when reportStay) and ends, to the behaviours of both sides.
  void Deliver();
  /// `collider` leaves the world: its pairs end now (reported when `report`).
  void Purge(const Collider2D& collider, bool report);
  /// Forgets every pair without reporting (the world is going away).
  void Clear() { records_.clear(); }

  [[nodiscard]] bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  [[nodiscard]] bool IsTouchingLayers(const Collider2D& collider, int layerMask) const;
  /// Pairs being tracked (touching, or waiting for their end to be reported).
  [[nodiscard]] std::size_t pairCount() const { return records_.size(); }

  /// OnTriggerOngoing / OnCollisionOngoing after every step while a pair touches.
  bool reportStay = true;

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Hit {
    int pointCount = 0;
    std::array<b2Vec2, 2> points{};
    std::array<float, 2> separations{};
    b2Vec2 normal{0.0f, 0.0f};            // from a towards b
    b2Vec2 relativeVelocity{0.0f, 0.0f};  // b's velocity minus a's
  };
  struct Record {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    Ref<GameObject> bodyObjectA;  // the object of a's Rigidbody2D, when it is not a's own object
    Ref<GameObject> bodyObjectB;
    int touching = 0;     // touching pairs of fixtures
    int64_t endStep = 0;  // with touching == 0: the step after which the end is reported
    bool trigger = false;
    bool begunA = false;  // a's side got the begin
    bool begunB = false;
    bool dead = false;
    Hit hit;  // where a solid pair first touched
  };

  Record* Find(const Collider2D& a, const Collider2D& b, bool trigger);
  void Begin(std::size_t index);
  void Stay(std::size_t index);
  void End(std::size_t index);
  void Notify(std::size_t index, bool toA, Kind kind, const Hit* hit);
  bool FindHit(const Record& record, Hit& hit) const;
  void Compact();

  std::vector<Record> records_;
  int64_t step_ = 0;
  int busy_ = 0;  // deliveries under way: records are only marked dead, never erased, meanwhile
  bool inStep_ = false;
};

}  // namespace dw

/*
 * Finds trigger overlaps of enabled kinematic bodies by asking the broad phase which fixtures lie
 * near each of their fixtures and keeping the pairs whose shapes overlap and where at least one
 * side is a sensor. Update compares that sorted list with the one from its last call: a pair only
 * in the new list goes to ContactReports as a touch, one only in the old list as a parting. The
 * lists hold raw fixture pointers between calls, so Forget has to run while the fixture still
 * exists.
 */
#include "KinematicTriggers.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "Collider2D.hpp"
#include "ContactReports.hpp"
#include "LayerTable.hpp"
#include "Rigidbody2D.hpp"
#include "platform/engine/GameObject.hpp"

namespace dw {
namespace {

class OverlapQuery final : public b2QueryCallback {
 public:
  OverlapQuery(b2Fixture& fixture, const LayerTable& layers, std::vector<b2Fixture*>& found)
      : fixture_(fixture), layers_(layers), found_(found) {}

  bool ReportFixture(b2Fixture* other) override {
    const b2Body* body = fixture_.GetBody();
    const b2Body* otherBody = other->GetBody();
    // A pair with a dynamic body already has its own Box2D contact, and taking it here would count
    // it twice. Returning true just moves the query on.
    if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;
    if (!fixture_.IsSensor() && !other->IsSensor()) return true;
    // Two kinematic bodies would find each other twice: the lower address reports.
    if (otherBody->GetType() == b2_kinematicBody && otherBody < body) return true;
    const Collider2D* self = Collider2D::FromFixture(&fixture_);
    const Collider2D* them = Collider2D::FromFixture(other);
    if (!self || !them || !layers_.Collides(self->gameObject().layer(), them->gameObject().layer())) return true;
    // The query only compares boxes, so the shapes themselves decide.
    if (b2TestOverlap(fixture_.GetShape(), 0, other->GetShape(), 0, body->GetTransform(), otherBody->GetTransform()))
      found_.push_back(other);
    return true;
  }

 private:
  b2Fixture& fixture_;
  const LayerTable& layers_;
  std::vector<b2Fixture*>& found_;
};

}  // namespace

KinematicTriggers::KinematicTriggers(ContactReports& reports) : reports_(reports) {
  previous_.reserve(32);
  current_.reserve(32);
  found_.reserve(16);
}

void KinematicTriggers::Update(b2World& world, const std::vector<Rigidbody2D*>& bodies, const LayerTable& layers) {
  current_.clear();
  for (const Rigidbody2D* rigidbody : bodies) {
    b2Body* body = rigidbody->body();
    // A disabled body's fixtures have no proxies, and GetAABB below needs one.
    if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      found_.clear();
      OverlapQuery query(*fixture, layers, found_);
      world.QueryAABB(&query, fixture->GetAABB(0));
      // Putting the lower address first gives a pair one form whichever side found it, so
      // duplicates sort together and compare equal.
      for (b2Fixture* other : found_) current_.push_back(fixture < other ? Pair{fixture, other} : Pair{other, fixture});
    }
  }
  if (current_.empty() && previous_.empty()) return;
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());

  // Walks both sorted lists in step. With P, Q before and Q, R now, P ends, Q passes silently and
  // R begins.
  auto was = previous_.begin();
  auto now = current_.begin();
  while (was != previous_.end() || now != current_.end()) {
    if (now == current_.end() || (was != previous_.end() && *was < *now)) {
      Report(*was++, false);
    } else if (was == previous_.end() || *now < *was) {
      Report(*now++, true);
    } else {
      ++was;
      ++now;
    }
  }
  previous_.swap(current_);
}

void KinematicTriggers::Forget(const b2Fixture* fixture) {
  for (std::size_t i = 0; i < previous_.size();) {
    if (previous_[i].a != fixture && previous_[i].b != fixture) {
      ++i;
      continue;
    }
    // Copied because the erase destroys the element. Erasing in place also keeps the list sorted,
    // as the walk in Update needs.
    const Pair pair = previous_[i];
    previous_.erase(previous_.begin() + static_cast<std::ptrdiff_t>(i));
    Report(pair, false);
  }
}

void KinematicTriggers::Report(const Pair& pair, bool touching) {
  Collider2D* a = Collider2D::FromFixture(pair.a);
  Collider2D* b = Collider2D::FromFixture(pair.b);
  if (!a || !b) return;
  if (touching) {
    reports_.Touch(*a, *b, true, nullptr);
  } else {
    reports_.Part(*a, *b, true);
  }
}

}  // namespace dw

/*
 * Turns Box2D contact callbacks into begin, ongoing and end hooks on behaviours. BeginContact and
 * EndContact just update records, one per collider pair and kind (solid or trigger); Deliver later
 * walks the records and calls the hooks. Hooks can disable colliders in the middle of that walk,
 * so records are marked dead and stay in place until Compact runs with busy_ back at 0. Records
 * hold plain collider pointers, so Purge has to drop a collider's records before it goes away.
 */
#include "ContactReports.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cassert>

#include "Collider2D.hpp"
#include "CollisionInfo.hpp"
#include "Pose2D.hpp"
#include "Rigidbody2D.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/TypeCast.hpp"

namespace dw {
namespace {

// Holds for end reports too: an object that is inactive or being destroyed is told nothing.
bool Receptive(const GameObject& object) { return !object.destroying() && object.activeInTree(); }

}  // namespace

ContactReports::ContactReports() { records_.reserve(64); }

void ContactReports::BeginContact(b2Contact* contact) {
  Collider2D* a = Collider2D::FromFixture(contact->GetFixtureA());
  Collider2D* b = Collider2D::FromFixture(contact->GetFixtureB());
  // One sensor is enough to make the pair a trigger. EndContact must work out the same flag, since
  // it is part of the key that finds the record.
  if (a && b) Touch(*a, *b, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), contact);
}

void ContactReports::EndContact(b2Contact* contact) {
  Collider2D* a = Collider2D::FromFixture(contact->GetFixtureA());
  Collider2D* b = Collider2D::FromFixture(contact->GetFixtureB());
  if (a && b) Part(*a, *b, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor());
}

ContactReports::Record* ContactReports::Find(const Collider2D& a, const Collider2D& b, bool trigger) {
  for (Record& r : records_) {
    if (r.dead || r.trigger != trigger) continue;
    // Either order matches, because the order of the fixtures in a contact need not be the order
    // in which the record was made.
    if ((r.a == &a && r.b == &b) || (r.a == &b && r.b == &a)) return &r;
  }
  return nullptr;
}

void ContactReports::Touch(Collider2D& a, Collider2D& b, bool trigger, b2Contact* contact) {
  // A new record may move the vector's storage, which would leave references held by a running
  // delivery dangling.
  assert(busy_ == 0 && "contacts begin only inside a step");
  Record* r = Find(a, b, trigger);
  if (!r) {
    r = &records_.emplace_back();
    r->a = &a;
    r->b = &b;
    r->trigger = trigger;
  }
  // Gives null when the body sits on the collider's own object, which would otherwise be notified
  // twice.
  auto bodyObject = [](const Collider2D& c) -> GameObject* {
    Rigidbody2D* body = c.attachedRigidbody();
    GameObject* object = body ? body->owner() : nullptr;
    return object != c.owner() ? object : nullptr;
  };
  r->bodyObjectA = bodyObject(*r->a);
  r->bodyObjectB = bodyObject(*r->b);
  // The count covers colliders with several fixtures: a second fixture pair takes it from 1 to 2
  // and keeps the first hit. A pair that parted and touches again before its end was delivered
  // still has a begun flag, so it simply carries on, with no end and no new begin.
  if (r->touching++ > 0 || r->begunA || r->begunB || trigger || !contact) return;

  // The first solid touch: keep where and how hard it happened, for the Enter report.
  b2WorldManifold world{};
  contact->GetWorldManifold(&world);
  Hit& hit = r->hit;
  hit.pointCount = contact->GetManifold()->pointCount;
  // Box2D's normal points from fixture A to fixture B. The record's a may be either of them, so
  // the normal is turned to run from a to b.
  const bool flipped = Collider2D::FromFixture(contact->GetFixtureA()) != r->a;
  hit.normal = flipped ? -world.normal : world.normal;
  b2Vec2 at = contact->GetFixtureA()->GetBody()->GetWorldCenter();
  for (int i = 0; i < hit.pointCount; ++i) {
    hit.points[static_cast<std::size_t>(i)] = world.points[i];
    hit.separations[static_cast<std::size_t>(i)] = world.separations[i];
  }
  // The speed is measured midway between two points, or at the only one; with no points, the
  // centre of mass of fixture A's body stands in.
  if (hit.pointCount > 0) at = hit.pointCount == 1 ? world.points[0] : 0.5f * (world.points[0] + world.points[1]);
  const b2Body* bodyA = (flipped ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
  const b2Body* bodyB = (flipped ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
  hit.relativeVelocity = bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at);
}

void ContactReports::Part(Collider2D& a, Collider2D& b, bool trigger) {
  Record* r = Find(a, b, trigger);
  if (!r || r->touching == 0) return;
  // Parting inside step 7 sets endStep to 7, so a delivery with step_ at 7 ends the contact.
  // Parting between steps, as when fixtures are rebuilt, sets 8, which gives the pair one more
  // step to touch again before an end is reported.
  if (--r->touching == 0) r->endStep = inStep_ ? step_ : step_ + 1;
}

void ContactReports::Deliver() {
  ++busy_;
  // The size holds during the walk: erasing waits for busy_ to reach 0, and Touch asserts that no
  // delivery is running.
  const std::size_t n = records_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Record& r = records_[i];
    if (r.dead) continue;
    if (r.touching > 0) {
      if (!r.begunA && !r.begunB) {
        Begin(i);
      } else if (reportStay) {
        Stay(i);
      }
    } else if (r.endStep <= step_) {
      // A contact that parted before its begin went out has neither begun flag set, so End drops
      // it without a report.
      End(i);
    }
  }
  --busy_;
  Compact();
}

void ContactReports::Begin(std::size_t index) {
  const Record& r = records_[index];
  // Nothing about an object that is going away: the begin waits (and is dropped with the object).
  if (r.a->gameObject().destroying() || r.b->gameObject().destroying()) return;
  const Hit hit = r.hit;
  // Each flag is set just before its side is told. If a's hook disables a collider and the pair is
  // purged with reports, a gets its end, while b, never told of the begin, gets none.
  records_[index].begunA = true;
  Notify(index, true, Kind::Enter, &hit);
  if (records_[index].dead) return;
  records_[index].begunB = true;
  Notify(index, false, Kind::Enter, &hit);
}

void ContactReports::Stay(std::size_t index) {
  const Record& r = records_[index];
  if (r.a->gameObject().destroying() || r.b->gameObject().destroying()) return;
  Hit hit;
  // Uses the contact as it is now, falling back on the hit kept from the first touch if no
  // touching solid contact of the pair is found.
  if (!r.trigger && !FindHit(r, hit)) hit = r.hit;
  if (r.begunA) Notify(index, true, Kind::Stay, &hit);
  if (!records_[index].dead && records_[index].begunB) Notify(index, false, Kind::Stay, &hit);
}

void ContactReports::End(std::size_t index) {
  Record& r = records_[index];
  // Marked dead before the hooks run, so a Purge from inside one skips this record and cannot send
  // the end twice. The record itself stays in place because both callers hold busy_ above 0.
  r.dead = true;
  const bool toA = r.begunA, toB = r.begunB;
  if (toA) Notify(index, true, Kind::Exit, nullptr);
  if (toB) Notify(index, false, Kind::Exit, nullptr);
}

// Searches the contacts of a's body and takes the first touching solid one of this pair, so a pair
// with several fixture contacts reports the points of one. The result runs from a to b, as in
// Touch.
bool ContactReports::FindHit(const Record& r, Hit& hit) const {
  const b2Body* body = r.a->link_.body;
  if (!body) return false;
  for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
    const b2Contact* c = edge->contact;
    if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    const Collider2D* ca = Collider2D::FromFixture(c->GetFixtureA());
    const Collider2D* cb = Collider2D::FromFixture(c->GetFixtureB());
    const bool flipped = ca == r.b && cb == r.a;
    if (!flipped && !(ca == r.a && cb == r.b)) continue;
    b2WorldManifold world{};
    c->GetWorldManifold(&world);
    hit.pointCount = c->GetManifold()->pointCount;
    hit.normal = flipped ? -world.normal : world.normal;
    for (int i = 0; i < hit.pointCount; ++i) {
      hit.points[static_cast<std::size_t>(i)] = world.points[i];
      hit.separations[static_cast<std::size_t>(i)] = world.separations[i];
    }
    const b2Vec2 at = hit.pointCount > 0 ? world.points[0] : c->GetFixtureA()->GetBody()->GetWorldCenter();
    const b2Body* bodyA = (flipped ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
    const b2Body* bodyB = (flipped ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
    hit.relativeVelocity = bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at);
    return true;
  }
  return false;
}

void ContactReports::Notify(std::size_t index, bool toA, Kind kind, const Hit* hit) {
  // Handles, not the record: hooks may disable colliders (marking records dead) or deactivate objects.
  const Record& r = records_[index];
  Collider2D* self = toA ? r.a : r.b;
  Collider2D* other = toA ? r.b : r.a;
  const bool trigger = r.trigger;
  const Ref<Collider2D> otherRef(other);
  // The collider's own object is told first, then the body's object if that is a different one.
  Ref<GameObject> targets[2] = {Ref<GameObject>(self->owner()), toA ? r.bodyObjectA : r.bodyObjectB};

  CollisionInfo collision;
  if (!trigger) {
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->attachedRigidbody();
    collision.otherRigidbody = self->attachedRigidbody();
    collision.gameObject = other->owner();
    collision.transform = &other->transform();
    if (hit && kind != Kind::Exit) {
      // The hit is kept from a towards b; seen from `self` the normal points from the other collider to it and
      // the velocity is the other's relative to self.
      const float normalSign = toA ? -1.0f : 1.0f;
      // Example: a falls at 5 onto a still b, so the hit keeps normal (0, -1) and velocity (0, 5).
      // a is given normal (0, 1) and velocity (0, 5); b is given (0, -1) and (0, -5).
      const float velocitySign = toA ? 1.0f : -1.0f;
      collision.relativeVelocity = FromB2(velocitySign * hit->relativeVelocity);
      collision.contactCount = hit->pointCount;
      for (int i = 0; i < hit->pointCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        collision.contacts[k] = {FromB2(hit->points[k]), FromB2(normalSign * hit->normal), hit->separations[k]};
      }
    }
  }

  for (const Ref<GameObject>& targetRef : targets) {
    if (!targetRef.Get()) continue;
    // Walks by index and repeats every check before each component, since the previous hook may
    // have changed the component list, deactivated the target or destroyed the other collider.
    for (std::size_t i = 0;; ++i) {
      GameObject* target = targetRef.Get();
      if (!target || !otherRef.Get() || !Receptive(*target)) break;
      // Begin and ongoing reports stop for both targets once a hook has ended the contact. End
      // reports are exempt, because End marks the record dead before it calls here.
      if (kind != Kind::Exit && records_[index].dead) return;
      if (i >= target->components().size()) break;
      auto* behaviour = TypeCast<Behaviour>(target->components()[i].get());
      if (!behaviour) continue;
      switch (kind) {
        case Kind::Enter:
          if (trigger) {
            SafeCall(*behaviour, "OnTriggerBegin", [&] { behaviour->OnTriggerBegin(*other); });
          } else {
            SafeCall(*behaviour, "OnCollisionBegin", [&] { behaviour->OnCollisionBegin(collision); });
          }
          break;
        case Kind::Stay:
          if (trigger) {
            SafeCall(*behaviour, "OnTriggerOngoing", [&] { behaviour->OnTriggerOngoing(*other); });
          } else {
            SafeCall(*behaviour, "OnCollisionOngoing", [&] { behaviour->OnCollisionOngoing(collision); });
          }
          break;
        case Kind::Exit:
          if (trigger) {
            SafeCall(*behaviour, "OnTriggerEnd", [&] { behaviour->OnTriggerEnd(*other); });
          } else {
            SafeCall(*behaviour, "OnCollisionEnd", [&] { behaviour->OnCollisionEnd(collision); });
          }
          break;
      }
    }
  }
}

// With `report`, the end hooks run during this call rather than at the next delivery; without it
// the records vanish silently. May be entered from a hook: busy_ then goes from 1 to 2 and back,
// and the erasing is left to the outer walk.
void ContactReports::Purge(const Collider2D& collider, bool report) {
  ++busy_;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const Record& r = records_[i];
    if (r.dead || (r.a != &collider && r.b != &collider)) continue;
    if (report) {
      End(i);
    } else {
      records_[i].dead = true;
    }
  }
  --busy_;
  Compact();
}

void ContactReports::Compact() {
  if (busy_ > 0) return;
  records_.erase(std::remove_if(records_.begin(), records_.end(), [](const Record& r) { return r.dead; }),
                 records_.end());
}

bool ContactReports::IsTouching(const Collider2D& a, const Collider2D& b) const {
  // Reads the touch count, not the begun flags, so a pair counts as touching even before its begin
  // is delivered. Trigger overlaps count as well.
  for (const Record& r : records_)
    if (!r.dead && r.touching > 0 && ((r.a == &a && r.b == &b) || (r.a == &b && r.b == &a))) return true;
  return false;
}

bool ContactReports::IsTouchingLayers(const Collider2D& collider, int layerMask) const {
  // As unsigned, the default -1 has all 32 bits set and matches layers 0 to 31. A mask of 256 has
  // bit 8 set and matches layer 8 alone.
  const auto mask = static_cast<uint32_t>(layerMask);
  for (const Record& r : records_) {
    if (r.dead || r.touching == 0 || (r.a != &collider && r.b != &collider)) continue;
    const Collider2D* other = r.a == &collider ? r.b : r.a;
    const int layer = other->gameObject().layer();
    if (layer >= 0 && layer < 32 && ((mask >> layer) & 1u)) return true;
  }
  return false;
}

}  // namespace dw

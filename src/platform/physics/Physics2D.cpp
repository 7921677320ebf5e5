/*
 * Answers ray and overlap queries against the running physics world and passes query settings,
 * gravity and layer switches on to it. A query syncs the transforms, gathers candidates by
 * bounding box or ray from Box2D, drops those the layer mask or trigger setting excludes, runs the
 * exact shape test and turns what is left into hits or colliders. Candidate lists live in static
 * vectors shared by the queries, so one query must finish before another starts, and calls from
 * several threads would overwrite each other. Without a world, queries find nothing and getters
 * fall back to defaults.
 */
#include "Physics2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "Collider2D.hpp"
#include "PhysicsWorld.hpp"
#include "Pose2D.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {

// Long rays lose precision in float (a ray from 500000 units up); the hit is measured again over this
// much of the ray around it.
constexpr float kRefineBeyond = 100.0f;
// Caps the reach, so an infinite distance still gives a finite end point. A hit's fraction is then
// relative to the capped length.
constexpr float kLongestRay = 1.0e7f;

// Refuses fixtures that have no collider, which is what lets MakeHit use the collider without a
// check.
struct QueryFilter {
  uint32_t mask;
  bool hitTriggers;
  bool Accepts(const b2Fixture* f) const {
    const Collider2D* c = Collider2D::FromFixture(f);
    if (!c || (f->IsSensor() && !hitTriggers)) return false;
    const int layer = c->gameObject().layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
  }
};

// The mask becomes unsigned so that layer 31, the sign bit of the int, is shifted and tested like
// the others.
QueryFilter FilterOf(const PhysicsWorld& world, int layerMask) {
  return {static_cast<uint32_t>(layerMask), world.queriesSeeTriggers};
}

// The fixture must have passed QueryFilter, since its collider is dereferenced here. `length` is
// the full reach of the ray, so a hit 2 units along a ray of 8 gets the fraction 0.25.
RayHit MakeHit(b2Fixture* f, b2Vec2 point, b2Vec2 normal, float distance, float length) {
  RayHit hit;
  hit.collider = Collider2D::FromFixture(f);
  hit.rigidbody = hit.collider->attachedRigidbody();
  hit.transform = &hit.collider->transform();
  hit.point = FromB2(point);
  hit.normal = FromB2(normal);
  hit.distance = distance;
  hit.fraction = length > 0.0f ? distance / length : 0.0f;
  return hit;
}

// Every accepted fixture the ray enters, with where.
class RayCollector final : public b2RayCastCallback {
 public:
  struct Entry {
    b2Fixture* fixture;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };
  // Clearing here drops what the previous query left in the shared vector.
  RayCollector(QueryFilter filter, bool nearestOnly, std::vector<Entry>& entries)
      : entries_(entries), filter_(filter), nearestOnly_(nearestOnly) {
    entries_.clear();
  }
  // Box2D steers the cast by the returned value: -1 ignores this fixture, 1 goes on with the full
  // ray, and a fraction cuts the ray at that point. Fixtures arrive in tree order, not by
  // distance.
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!filter_.Accepts(f)) return -1.0f;
    // The ray was already cut at the earlier entry, so this hit is at least as near and replaces
    // it.
    if (nearestOnly_) entries_.clear();
    entries_.push_back({f, point, normal, fraction});
    return nearestOnly_ ? fraction : 1.0f;  // nearest only: from now on, only nearer hits
  }

 private:
  std::vector<Entry>& entries_;
  QueryFilter filter_;
  bool nearestOnly_;
};

// The fixtures whose boxes overlap a box, accepted by the filter.
class BoxCollector final : public b2QueryCallback {
 public:
  BoxCollector(QueryFilter filter, std::vector<b2Fixture*>& found) : found_(found), filter_(filter) { found_.clear(); }
  bool ReportFixture(b2Fixture* f) override {
    if (filter_.Accepts(f)) found_.push_back(f);
    // True keeps the query going; false would end it at the first fixture.
    return true;
  }

 private:
  std::vector<b2Fixture*>& found_;
  QueryFilter filter_;
};

// Reused between queries, so a query allocates nothing once they have grown (queries never nest).
std::vector<RayCollector::Entry>& RayScratch() {
  static std::vector<RayCollector::Entry> entries;
  return entries;
}
std::vector<b2Fixture*>& FixtureScratch() {
  static std::vector<b2Fixture*> fixtures;
  return fixtures;
}
std::vector<RayHit>& HitScratch() {
  static std::vector<RayHit> hits;
  return hits;
}

// Casts a short ray around the first hit, where floats are finer, and replaces the point and
// normal. For a hit 500000 units away, reach is 1 + 5 = 6, so the new ray is 12 units long. The
// minimum keeps its start from falling behind the original origin.
void MeasureAgain(RayCollector::Entry& e, b2Vec2 direction, float distanceToHit) {
  const float reach = std::min(distanceToHit, 1.0f + distanceToHit * 1.0e-5f);
  b2RayCastInput input;
  input.p1 = e.point - reach * direction;
  input.p2 = e.point + reach * direction;
  input.maxFraction = 1.0f;
  // A ground line is one shape of many pieces; the ray is measured again against the nearest piece it meets.
  b2RayCastOutput nearest;
  // Real fractions end at 1, so 2 means that no piece has been met yet. If it stays that way, the
  // first measurement is kept.
  nearest.fraction = 2.0f;
  const int32 children = e.fixture->GetShape()->GetChildCount();
  for (int32 child = 0; child < children; ++child) {
    b2RayCastOutput output;
    if (e.fixture->RayCast(&output, input, child) && output.fraction < nearest.fraction) nearest = output;
  }
  if (nearest.fraction > 1.0f) return;
  e.point = input.p1 + nearest.fraction * (input.p2 - input.p1);
  e.normal = nearest.normal;
}

// Casts the ray and fills `out` with its hits, nearest first (only the nearest when `nearestOnly`).
void Cast(PhysicsWorld& world, Vector2 origin, Vector2 direction, float distance, int layerMask, bool nearestOnly,
          std::vector<RayHit>& out) {
  out.clear();
  const float length = direction.Magnitude();
  // Written as a negated comparison so that a NaN distance is turned away as well as a negative
  // one.
  if (length < 1.0e-6f || !(distance >= 0.0f)) return;
  world.SyncTransforms();
  const b2Vec2 dir = (1.0f / length) * ToB2(direction);
  const b2Vec2 p1 = ToB2(origin);
  const float reach = std::min(distance, kLongestRay);
  const QueryFilter filter = FilterOf(world, layerMask);

  // Box2D's ray cast does not report a shape the ray starts in, so these are looked up separately
  // and go first, at distance 0 with the normal facing back along the ray. The tiny box only
  // gathers candidates; TestPoint decides. A chain shape contains no point, so a ground line never
  // counts here.
  if (world.queriesSeeFromInside) {
    std::vector<b2Fixture*>& found = FixtureScratch();
    BoxCollector inside(filter, found);
    b2AABB box;
    box.lowerBound = p1 - b2Vec2(1.0e-4f, 1.0e-4f);
    box.upperBound = p1 + b2Vec2(1.0e-4f, 1.0e-4f);
    world.box2d().QueryAABB(&inside, box);
    for (b2Fixture* f : found) {
      if (!f->TestPoint(p1)) continue;
      out.push_back(MakeHit(f, p1, -dir, 0.0f, reach));
      if (nearestOnly) return;
    }
  }
  // A ray of zero length can still report the colliders it starts in, but Box2D needs a ray with
  // some length.
  if (reach <= 0.0f) return;

  std::vector<RayCollector::Entry>& entries = RayScratch();
  RayCollector ray(filter, nearestOnly, entries);
  world.box2d().RayCast(&ray, p1, p1 + reach * dir);
  // The sort must come before the check for repeated colliders below, so that the entry kept for a
  // collider with several fixtures is its nearest one.
  std::sort(entries.begin(), entries.end(),
            [](const RayCollector::Entry& a, const RayCollector::Entry& b) { return a.fraction < b.fraction; });
  for (RayCollector::Entry& e : entries) {
    const float atDistance = e.fraction * reach;
    if (atDistance > kRefineBeyond) MeasureAgain(e, dir, atDistance);
    const bool seen = std::any_of(out.begin(), out.end(),
                                  [&](const RayHit& h) { return h.collider == Collider2D::FromFixture(e.fixture); });
    if (seen) continue;  // a capsule's parts, or a collider the ray starts in
    // The distance is taken from the point rather than the fraction, because the point may have
    // been measured again.
    out.push_back(MakeHit(e.fixture, e.point, e.normal, b2Dot(e.point - p1, dir), reach));
  }
}

// The accepted fixture parts whose boxes in the broad phase overlap a box, with those boxes.
class ProxyCollector {
 public:
  struct Part {
    b2Fixture* fixture;
    int child;
    b2AABB box;
  };
  ProxyCollector(const b2BroadPhase& broadPhase, QueryFilter filter, std::vector<Part>& found)
      : broadPhase_(broadPhase), found_(found), filter_(filter) {
    found_.clear();
  }
  // Called once for each proxy. A chain has a proxy for each piece, so the child index is kept to
  // cast against that piece alone. The stored box is the broad phase's enlarged one, so it can
  // overlap where the shape does not.
  bool QueryCallback(int32 proxyId) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
    if (filter_.Accepts(proxy->fixture))
      found_.push_back({proxy->fixture, proxy->childIndex, broadPhase_.GetFatAABB(proxyId)});
    return true;
  }

 private:
  const b2BroadPhase& broadPhase_;
  std::vector<Part>& found_;
  QueryFilter filter_;
};

std::vector<ProxyCollector::Part>& PartScratch() {
  static std::vector<ProxyCollector::Part> parts;
  return parts;
}

// The parts of a row of rays sorted into narrow columns along x, each column listing (in the parts' own order)
// those whose boxes reach into it: a ray that goes straight up or down meets only the parts of its column.
class PartColumns {
 public:
  static constexpr float kWidth = 0.5f;
  static constexpr int kMost = 4096;

  // A counting sort: count the entries of each column, add them up into start positions, then
  // place the part indices. With left 0 and right 2 there are 5 columns at 2.5 per unit, so a box
  // from 0.1 to 0.9 is listed in columns 0 to 2.
  void Sort(const std::vector<ProxyCollector::Part>& parts, float left, float right) {
    left_ = left;
    // A very wide row stops at kMost columns, which then become wider than kWidth, as the scale is
    // worked out from the clamped count.
    count_ = std::clamp(static_cast<int>((right - left) / kWidth) + 1, 1, kMost);
    // When all rays share one x the width is zero; the floor avoids a division by zero, and the
    // single column takes everything.
    scale_ = static_cast<float>(count_) / std::max(right - left, 1e-6f);
    // Counts are stored one slot late, so the running sum turns slot c into the start of column c
    // and slot c + 1 into its end.
    starts_.assign(static_cast<std::size_t>(count_) + 1, 0);
    for (const ProxyCollector::Part& part : parts)
      for (int c = Of(part.box.lowerBound.x); c <= Of(part.box.upperBound.x); ++c)
        ++starts_[static_cast<std::size_t>(c) + 1];
    for (int c = 0; c < count_; ++c) starts_[static_cast<std::size_t>(c) + 1] += starts_[static_cast<std::size_t>(c)];
    items_.resize(static_cast<std::size_t>(starts_.back()));
    // Write positions are a copy, because starts_ must stay intact for begin and end.
    fill_.assign(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (int c = Of(parts[i].box.lowerBound.x); c <= Of(parts[i].box.upperBound.x); ++c)
        items_[static_cast<std::size_t>(fill_[static_cast<std::size_t>(c)]++)] = static_cast<int>(i);
  }
  /// The parts, by their index, whose boxes may hold x.
  [[nodiscard]] const int* begin(float x) const { return items_.data() + starts_[static_cast<std::size_t>(Of(x))]; }
  [[nodiscard]] const int* end(float x) const { return items_.data() + starts_[static_cast<std::size_t>(Of(x)) + 1]; }

 private:
  // Rises with x, so a box's columns are those from its left edge's to its right edge's.
  [[nodiscard]] int Of(float x) const { return std::clamp(static_cast<int>((x - left_) * scale_), 0, count_ - 1); }

  float left_ = 0.0f, scale_ = 1.0f;
  int count_ = 1;
  std::vector<int> starts_, fill_, items_;
};

std::vector<int>& AllPartsScratch() {
  static std::vector<int> all;
  return all;
}

PartColumns& ColumnScratch() {
  static PartColumns columns;
  return columns;
}

// Returns the first collider whose fixture passes `test`, in the broad phase's order, not by
// nearness. The half sizes must enclose the tested shape, since fixtures outside that box never
// reach `test`. With `all` the search goes on and adds each collider once, however many of its
// fixtures match; the caller clears the list beforehand.
template <class Test>
Collider2D* FirstOverlap(Vector2 center, float halfWidth, float halfHeight, int layerMask, Test&& test,
                         std::vector<Collider2D*>* all = nullptr) {
  PhysicsWorld* world = Services::Find<PhysicsWorld>();
  if (!world) return nullptr;
  world->SyncTransforms();
  std::vector<b2Fixture*>& found = FixtureScratch();
  BoxCollector box(FilterOf(*world, layerMask), found);
  b2AABB aabb;
  aabb.lowerBound.Set(center.x - halfWidth, center.y - halfHeight);
  aabb.upperBound.Set(center.x + halfWidth, center.y + halfHeight);
  world->box2d().QueryAABB(&box, aabb);
  Collider2D* first = nullptr;
  for (b2Fixture* f : found) {
    if (!test(*f)) continue;
    Collider2D* c = Collider2D::FromFixture(f);
    if (!all) return c;
    if (std::find(all->begin(), all->end(), c) == all->end()) all->push_back(c);
    if (!first) first = c;
  }
  return first;
}

}  // namespace

RayHit Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  PhysicsWorld* world = Services::Find<PhysicsWorld>();
  if (!world) return {};
  std::vector<RayHit>& hits = HitScratch();
  Cast(*world, origin, direction, distance, layerMask, true, hits);
  // The hit is copied out, so the next query may reuse the scratch vector.
  return hits.empty() ? RayHit{} : hits.front();
}

// Casts parallel rays of equal length with a single broad-phase query over the box that holds them
// all, then tests the gathered parts ray by ray. results[i] belongs to origins[i], and a ray that
// misses keeps an empty hit.
void Physics2D::RaycastEach(const std::vector<Vector2>& origins, Vector2 direction, float distance, int layerMask,
                            std::vector<RayHit>& results) {
  results.assign(origins.size(), RayHit{});
  PhysicsWorld* world = Services::Find<PhysicsWorld>();
  const float length = direction.Magnitude();
  if (!world || origins.empty() || length < 1.0e-6f || !(distance >= 0.0f)) return;
  const float reach = std::min(distance, kLongestRay);
  // Rays long enough to be measured again go one by one.
  if (reach > kRefineBeyond || reach <= 0.0f) {
    // A reach of zero comes this way too, as Cast still finds the colliders a ray starts in.
    for (std::size_t i = 0; i < origins.size(); ++i) results[i] = Raycast(origins[i], direction, distance, layerMask);
    return;
  }
  world->SyncTransforms();
  const b2Vec2 dir = (1.0f / length) * ToB2(direction);
  // Starts as a point at the first origin and grows over both ends of each ray. Origins at x 0, 1
  // and 2 with y 5, cast 10 down, give the box from (0, -5) to (2, 5).
  b2AABB swept;
  swept.lowerBound = swept.upperBound = ToB2(origins.front());
  for (const Vector2& origin : origins) {
    const b2Vec2 p1 = ToB2(origin), p2 = p1 + reach * dir;
    swept.lowerBound = b2Min(swept.lowerBound, b2Min(p1, p2));
    swept.upperBound = b2Max(swept.upperBound, b2Max(p1, p2));
  }
  const b2BroadPhase& broadPhase = world->box2d().GetContactManager().m_broadPhase;
  std::vector<ProxyCollector::Part>& parts = PartScratch();
  ProxyCollector collector(broadPhase, FilterOf(*world, layerMask), parts);
  broadPhase.Query(&collector, swept);

  // A row of rays straight up or down: each ray tests only the parts of its column, in the same order.
  const bool upright = dir.x == 0.0f;
  PartColumns& columns = ColumnScratch();
  if (upright) columns.Sort(parts, swept.lowerBound.x, swept.upperBound.x);
  // Lists every part index in order, so that tilted rays can run through the same loop as a
  // column.
  std::vector<int>& all = AllPartsScratch();
  if (!upright) {
    all.resize(parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k) all[k] = static_cast<int>(k);
  }
  for (std::size_t i = 0; i < origins.size(); ++i) {
    b2RayCastInput input;
    input.p1 = ToB2(origins[i]);
    input.p2 = input.p1 + reach * dir;
    input.maxFraction = 1.0f;
    b2AABB rayBox;
    rayBox.lowerBound = b2Min(input.p1, input.p2);
    rayBox.upperBound = b2Max(input.p1, input.p2);
    const int* first = upright ? columns.begin(input.p1.x) : all.data();
    const int* last = upright ? columns.end(input.p1.x) : all.data() + all.size();
    if (world->queriesSeeFromInside) {
      // A ray that starts inside a collider hits it where it starts.
      b2AABB pointBox;
      pointBox.lowerBound = input.p1 - b2Vec2(1.0e-4f, 1.0e-4f);
      pointBox.upperBound = input.p1 + b2Vec2(1.0e-4f, 1.0e-4f);
      // The first part that contains the start will do, since any such hit has distance 0. The box
      // test spares most parts the exact one.
      const int* inside = std::find_if(first, last, [&](int k) {
        const ProxyCollector::Part& part = parts[static_cast<std::size_t>(k)];
        return b2TestOverlap(part.box, pointBox) && part.fixture->TestPoint(input.p1);
      });
      if (inside != last) {
        results[i] = MakeHit(parts[static_cast<std::size_t>(*inside)].fixture, input.p1, -dir, 0.0f, reach);
        continue;
      }
    }
    const ProxyCollector::Part* nearest = nullptr;
    b2RayCastOutput best{};
    // As the world's own cast does: each hit shortens the ray, and a later one as near replaces it.
    for (const int* k = first; k != last; ++k) {
      const ProxyCollector::Part& part = parts[static_cast<std::size_t>(*k)];
      if (!b2TestOverlap(part.box, rayBox)) continue;
      b2RayCastOutput output;
      if (!part.fixture->RayCast(&output, input, part.child)) continue;
      nearest = &part;
      best = output;
      // Shapes reject hits beyond maxFraction, so no comparison is needed. With parts at fractions
      // 0.6, 0.3 and 0.5, the first is taken, the second replaces it, and the third is refused
      // because the ray now ends at 0.3.
      input.maxFraction = output.fraction;
    }
    if (!nearest) continue;
    const b2Vec2 point = (1.0f - best.fraction) * input.p1 + best.fraction * input.p2;
    results[i] = MakeHit(nearest->fixture, point, best.normal, b2Dot(point - input.p1, dir), reach);
  }
}

// Hits come nearest first and the count is returned. The list is emptied even when there is no
// world, so old hits never remain.
int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                          std::vector<RayHit>& results) {
  results.clear();
  if (PhysicsWorld* world = Services::Find<PhysicsWorld>())
    Cast(*world, origin, direction, distance, layerMask, false, results);
  return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  // The small box only gathers candidates; the exact point test decides. A ground line has no
  // inside, so it is never found this way.
  return FirstOverlap(point, 1.0e-4f, 1.0e-4f, layerMask, [&](const b2Fixture& f) { return f.TestPoint(ToB2(point)); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
  b2CircleShape circle;
  // A negative radius counts as zero.
  circle.m_radius = std::max(radius, 0.0f);
  const b2Transform at(ToB2(center), b2Rot(0.0f));
  return FirstOverlap(center, circle.m_radius, circle.m_radius, layerMask, [&](const b2Fixture& f) {
    return b2TestOverlap(&circle, 0, f.GetShape(), 0, at, f.GetBody()->GetTransform());
  });
}

int Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& results) {
  results.clear();
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  const b2Transform at(ToB2(center), b2Rot(0.0f));
  FirstOverlap(
      center, circle.m_radius, circle.m_radius, layerMask,
      [&](const b2Fixture& f) { return b2TestOverlap(&circle, 0, f.GetShape(), 0, at, f.GetBody()->GetTransform()); },
      &results);
  return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
  b2PolygonShape box;
  // Negative sizes are taken as positive, and the floor keeps a zero size from making a polygon
  // without area.
  const float hx = std::max(std::fabs(size.x) * 0.5f, 1.0e-4f), hy = std::max(std::fabs(size.y) * 0.5f, 1.0e-4f);
  box.SetAsBox(hx, hy);
  const b2Transform at(ToB2(center), b2Rot(angle * math::kDeg2Rad));
  // Half the diagonal encloses the box at any angle: a size of 6 by 8 has half sides 3 and 4, so
  // reach is 5.
  const float reach = std::sqrt(hx * hx + hy * hy);
  return FirstOverlap(center, reach, reach, layerMask, [&](const b2Fixture& f) {
    return b2TestOverlap(&box, 0, f.GetShape(), 0, at, f.GetBody()->GetTransform());
  });
}

Vector2 Physics2D::gravity() {
  const PhysicsWorld* world = Services::Find<PhysicsWorld>();
  return world ? world->gravity() : Vector2{0.0f, -9.81f};
}

void Physics2D::SetGravity(Vector2 gravity) {
  if (PhysicsWorld* world = Services::Find<PhysicsWorld>()) {
    // Without a world the value is not kept for a later one, hence the warning in the other
    // branch.
    world->SetGravity(gravity);
  } else {
    Log::Warning("Physics2D.SetGravity: there is no physics world");
  }
}

bool Physics2D::queriesSeeTriggers() {
  const PhysicsWorld* world = Services::Find<PhysicsWorld>();
  // True without a world, even after the setter was called with false, because the setting lives
  // in the world.
  return !world || world->queriesSeeTriggers;
}

void Physics2D::SetQueriesSeeTriggers(bool hit) {
  if (PhysicsWorld* world = Services::Find<PhysicsWorld>()) world->queriesSeeTriggers = hit;
}

bool Physics2D::queriesSeeFromInside() {
  const PhysicsWorld* world = Services::Find<PhysicsWorld>();
  return !world || world->queriesSeeFromInside;
}

void Physics2D::SetQueriesSeeFromInside(bool hit) {
  if (PhysicsWorld* world = Services::Find<PhysicsWorld>()) world->queriesSeeFromInside = hit;
}

void Physics2D::IgnoreLayerPair(int layer1, int layer2, bool ignore) {
  // Does nothing when there is no world; the provided table is left as it is.
  if (PhysicsWorld* world = Services::Find<PhysicsWorld>()) world->SetLayerCollision(layer1, layer2, !ignore);
}

bool Physics2D::LayerPairIgnored(int layer1, int layer2) {
  const PhysicsWorld* world = Services::Find<PhysicsWorld>();
  const LayerTable& table = world ? world->layers() : LayerTable::Provided();
  // Collides is false for a layer outside 0..31, so such a pair reads as ignored.
  return !table.Collides(layer1, layer2);
}

int Physics2D::LayerIndex(std::string_view layerName) { return PhysicsLayers::LayerIndex(layerName); }

std::string Physics2D::LayerName(int layer) { return PhysicsLayers::LayerName(layer); }

void Physics2D::SyncTransforms() {
  // The ray and overlap queries above sync before they read the world, so callers need not do this
  // ahead of them.
  if (PhysicsWorld* world = Services::Find<PhysicsWorld>()) world->SyncTransforms();
}

}  // namespace dw

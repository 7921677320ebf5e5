/*
 * Keeps a Box2D world and the game's transforms in agreement. Bodies and colliders join through
 * Add, which queues them; Flush later builds bodies, then colliders, then masses, since each stage
 * relies on the one before. SyncTransforms carries transform changes into Box2D, and PhysicsStep
 * syncs, steps, writes the resulting poses back and then delivers contact reports. The link_
 * record in each component holds what the passes share: its slot in the world's list, its pending
 * flag, its Box2D objects and the last pose agreed on, against which later changes are measured.
 */
#include "PhysicsWorld.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "Collider2D.hpp"
#include "ContactReports.hpp"
#include "KinematicTriggers.hpp"
#include "Rigidbody2D.hpp"
#include "StaticMoves.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/TypeCast.hpp"

namespace dw {
namespace {

// Contacts only between layers that the matrix lets collide.
class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const LayerTable& layers) : layers_(layers) {}
  // A fixture that leads to no collider collides with everything; the layer matrix decides for the
  // rest. The layers are read live from the objects, so a changed layer needs a Refilter before
  // existing contacts follow it.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = Collider2D::FromFixture(a);
    const Collider2D* cb = Collider2D::FromFixture(b);
    return !ca || !cb || layers_.Collides(ca->gameObject().layer(), cb->gameObject().layer());
  }

 private:
  const LayerTable& layers_;
};

// Puts a collider's shapes on its body as fixtures.
class FixtureMaker final : public ShapeSink {
 public:
  FixtureMaker(b2Body& body, Collider2D& collider, std::array<b2Fixture*, 3>& fixtures, int& count)
      : body_(body), collider_(collider), fixtures_(fixtures), count_(count) {}
  void Add(const b2Shape& shape) override {
    // fixtures_ and count_ refer to the collider's own link_, so DestroyFixtures later finds
    // exactly what was added here. At most three fixtures fit.
    if (count_ >= static_cast<int>(fixtures_.size())) return;
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = collider_.friction();
    def.restitution = collider_.bounciness();
    def.isSensor = collider_.isTrigger();
    def.density = collider_.isTrigger() ? 0.0f : 1.0f;  // triggers add no mass
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
    fixtures_[static_cast<std::size_t>(count_++)] = body_.CreateFixture(&def);
  }

 private:
  b2Body& body_;
  Collider2D& collider_;
  std::array<b2Fixture*, 3>& fixtures_;
  int& count_;
};

b2BodyType Box2DType(BodyKind type) {
  switch (type) {
    case BodyKind::Dynamic: return b2_dynamicBody;
    case BodyKind::Kinematic: return b2_kinematicBody;
    case BodyKind::Static: return b2_staticBody;
  }
  // Reached only for a value outside the enumerators.
  return b2_dynamicBody;
}

// A static or kinematic body that jumps under a resting dynamic one must not leave it asleep.
void WakeTouching(b2Body& body) {
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
    if (edge->other->GetType() == b2_dynamicBody) edge->other->SetAwake(true);
}

// The comparison is exact on purpose of its use: poses are stored as they were applied, so an
// unmoved object compares equal. Scale is left out because a Box2D body has none; callers compare
// it separately.
bool SamePlace(const Pose2D& a, const Pose2D& b) { return a.position == b.position && a.angle == b.angle; }

// A collider whose object is going (deactivated, destroyed) or that is switched off leaves with its body.
bool Leaving(const Collider2D& c) {
  return !c.enabled() || c.gameObject().destroying() || !c.gameObject().activeInTree();
}

// Keeps the order of the remaining entries and does nothing when the value is absent.
template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(LayerTable::Provided()) {}

// The members are built in their declared order: the trigger tracker needs the reports, and the
// filter keeps a reference to layers_, the world's own copy. Destruction runs backwards, so the
// b2World goes before the listener and the filter it points to.
PhysicsWorld::PhysicsWorld(const LayerTable& layers)
    : layers_(layers),
      reports_(std::make_unique<ContactReports>()),
      kinematicTriggers_(std::make_unique<KinematicTriggers>(*reports_)),
      staticMoves_(std::make_unique<StaticMoves>()),
      filter_(std::make_unique<LayerFilter>(layers_)),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
  world_->SetContactListener(reports_.get());
  world_->SetContactFilter(filter_.get());
  bodies_.reserve(64);
  colliders_.reserve(512);
  pendingBodies_.reserve(64);
  pendingColliders_.reserve(512);
  massDirty_.reserve(64);
  AdoptEnabledComponents();
}

PhysicsWorld::~PhysicsWorld() {
  // The b2World frees its bodies itself; the components only forget them.
  for (Collider2D* c : colliders_) c->link_.Unlink();
  for (Rigidbody2D* b : bodies_) b->link_.Unlink();
  reports_->Clear();
}

void PhysicsWorld::AdoptEnabledComponents() {
  // Without an engine there is no scene to search. With one, components enabled before this world
  // existed join now, while those already linked to a world stay where they are.
  if (!Services::Find<Engine>()) return;
  Scene& scene = Engine::Get().scene();
  for (Rigidbody2D* b : scene.FindObjectsOfType<Rigidbody2D>())
    if (b->enabledInTree() && !b->link_.world) Add(*b);
  for (Collider2D* c : scene.FindObjectsOfType<Collider2D>())
    if (c->enabledInTree() && !c->link_.world) Add(*c);
}

Vector2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 gravity) { world_->SetGravity(ToB2(gravity)); }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  // The matrix changes first, because Refilter only flags the contacts and Box2D asks the filter
  // again in its next step.
  layers_.SetCollision(a, b, collide);
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld::Add(Collider2D& c) {
  if (c.link_.world) return;
  c.link_.world = this;
  // The slot is the collider's index in colliders_, which lets Detach remove it without a search.
  // It has to be corrected whenever an entry moves.
  c.link_.slot = colliders_.size();
  colliders_.push_back(&c);
  MarkDirty(c);
}

void PhysicsWorld::MarkDirty(Collider2D& c) {
  // The flag keeps a collider in the queue at most once, however many changes it sees before the
  // next flush.
  if (c.link_.pending) return;
  c.link_.pending = true;
  pendingColliders_.push_back(&c);
}

void PhysicsWorld::Remove(Collider2D& c, bool report) {
  if (c.link_.world != this) return;
  Detach(c);
  // Last, as the end reports run game code: the collider is already out of the world.
  reports_->Purge(c, report);
}

// Takes the collider out of the queue, Box2D and the list, in that order, because Unlink drops the
// fields the earlier steps read. The list closes the gap with its last entry: removing slot 1 of
// four moves the collider from slot 3 to slot 1 and rewrites its slot. If the collider is itself
// the last, it is assigned to itself and popped.
void PhysicsWorld::Detach(Collider2D& c) {
  if (c.link_.pending) EraseValue(pendingColliders_, &c);
  DestroyFixtures(c);
  const std::size_t slot = c.link_.slot;
  colliders_[slot] = colliders_.back();
  colliders_[slot]->link_.slot = slot;
  colliders_.pop_back();
  c.link_.Unlink();
}

// No Box2D body exists until the next Flush. Until then velocities and forces given to the
// component gather in its link_, and BuildBody hands them over.
void PhysicsWorld::Add(Rigidbody2D& b) {
  if (b.link_.world) return;
  b.link_.world = this;
  b.link_.slot = bodies_.size();
  bodies_.push_back(&b);
  b.link_.pending = true;
  pendingBodies_.push_back(&b);
}

void PhysicsWorld::Remove(Rigidbody2D& b, bool report) {
  if (b.link_.world != this) return;
  if (b.link_.pending) EraseValue(pendingBodies_, &b);
  // Colliders detached here are kept aside, since Detach sends no reports and the Purge calls must
  // wait until the body is gone.
  std::vector<Collider2D*> leaving;
  if (b.link_.body) {
    for (std::size_t i = 0; i < colliders_.size();) {
      Collider2D* c = colliders_[i];
      if (c->link_.rigidbody != &b) {
        ++i;
      } else if (Leaving(*c)) {
        Detach(*c);  // swaps another collider into slot i
        leaving.push_back(c);
      } else {
        DestroyFixtures(*c);  // it moves to the next body up, or a static body of its own, at the next flush
        MarkDirty(*c);
        ++i;
      }
    }
    // Comes after the loop: DestroyBody also frees any fixtures still attached, which would leave
    // dangling pointers in the colliders' links.
    world_->DestroyBody(b.link_.body);
  }
  EraseValue(massDirty_, &b);  // last: taking the colliders off marked it again
  const std::size_t slot = b.link_.slot;
  bodies_[slot] = bodies_.back();
  bodies_[slot]->link_.slot = slot;
  bodies_.pop_back();
  b.link_.Unlink();
  // The end reports run game code, so only once the body and its colliders are gone.
  for (Collider2D* c : leaving) reports_->Purge(*c, report);
}

void PhysicsWorld::ApplyBodyType(Rigidbody2D& b) {
  // SetType makes Box2D recompute the mass from the densities, so the component's own mass has to
  // be put back.
  b.link_.body->SetType(Box2DType(b.bodyType()));
  ApplyMass(b);
}

void PhysicsWorld::MarkMassDirty(Rigidbody2D& b) {
  // Adding or removing several colliders marks the same body repeatedly; the search keeps it to
  // one entry and one recalculation per flush.
  if (std::find(massDirty_.begin(), massDirty_.end(), &b) == massDirty_.end()) massDirty_.push_back(&b);
}

// Box2D derives mass from density and area; game bodies say their mass, so rescale what Box2D computed.
void PhysicsWorld::ApplyMass(Rigidbody2D& b) {
  b2Body* body = b.link_.body;
  if (!body || body->GetType() != b2_dynamicBody) return;
  // Starting from the densities again keeps an earlier rescaling out of the result.
  body->ResetMassData();
  bool solid = false;
  // Triggers have density 0, so a body with nothing but triggers has no shape to take a centre or
  // an inertia from. It gets its centre at the body's origin and no rotational inertia.
  for (const b2Fixture* f = body->GetFixtureList(); f && !solid; f = f->GetNext()) solid = f->GetDensity() > 0.0f;
  b2MassData data;
  body->GetMassData(&data);
  if (solid && data.mass > 0.0f) {
    // Inertia grows in proportion to mass for a fixed shape. If Box2D computed mass 4 and inertia
    // 2, a body with mass 10 gets 2 * 10 / 4 = 5.
    data.I *= b.mass() / data.mass;
  } else {
    data.center.SetZero();
    data.I = 0.0f;
  }
  data.mass = b.mass();
  body->SetMassData(&data);
}

// Searches from the collider's own object up to the root, so the nearest body wins. A body that
// belongs to another world or is not built yet is passed over; nullptr means the collider gets a
// static body of its own.
Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (auto* b = TypeCast<Rigidbody2D>(component.get()); b && b->link_.world == this && b->link_.body) return b;
  return nullptr;
}

// Gives the collider's place in its body's frame. Offsets are multiplied by the body's scale
// because Box2D will not apply it: with a body scaled by 2, a child at (3, 0) with scale 0.5 gets
// position (6, 0) and scale 1.
Pose2D PhysicsWorld::ColliderFrame(const Collider2D& c, const Rigidbody2D& b) const {
  // The body carries its object's position and rotation; its scale stays with the shapes.
  const Vector2 bodyScale = b.link_.pose.scale;
  Pose2D frame;
  frame.scale = bodyScale;
  if (c.owner() == b.owner()) return frame;
  const Pose2D rel = RelativePose(c.transform(), &b.transform());
  frame.position.Set(rel.position.x * bodyScale.x, rel.position.y * bodyScale.y);
  frame.angle = rel.angle;
  frame.scale = {rel.scale.x * bodyScale.x, rel.scale.y * bodyScale.y};
  return frame;
}

// Marks raised along the way are handled in the same flush: BuildBody queues colliders that change
// hands before the collider loop starts, and both kinds of build mark masses before the last loop.
void PhysicsWorld::Flush() {
  if (pendingBodies_.empty() && pendingColliders_.empty() && massDirty_.empty()) return;
  // Bodies first, so the colliders below them find them.
  for (std::size_t i = 0; i < pendingBodies_.size(); ++i) {
    Rigidbody2D& b = *pendingBodies_[i];
    b.link_.pending = false;
    BuildBody(b);
  }
  pendingBodies_.clear();
  for (std::size_t i = 0; i < pendingColliders_.size(); ++i) {
    Collider2D& c = *pendingColliders_[i];
    c.link_.pending = false;
    BuildCollider(c);
  }
  pendingColliders_.clear();
  for (Rigidbody2D* b : massDirty_) ApplyMass(*b);
  massDirty_.clear();
}

void PhysicsWorld::BuildBody(Rigidbody2D& b) {
  // Written as a negation so that NaN is caught along with zero and negative masses.
  if (!(b.mass_ > 0.0f)) {
    Log::Warning(b.name(), ": a Rigidbody2D needs a mass above 0, not ", b.mass_, "; it gets 1");
    b.mass_ = 1.0f;
  }
  const Pose2D pose = RelativePose(b.transform(), nullptr);
  b2BodyDef def;
  def.type = Box2DType(b.bodyType());
  def.position = pose.position;
  def.angle = pose.angle;
  def.linearVelocity = b.link_.velocity;
  def.angularVelocity = b.link_.angularVelocity;
  def.linearDamping = b.drag();
  def.angularDamping = b.angularDrag();
  def.allowSleep = b.sleepRule() != SleepRule::Never;
  def.awake = b.sleepRule() != SleepRule::StartAsleep;
  def.fixedRotation = b.freezeRotation();
  def.bullet = b.contactDetection() == ContactDetection::Continuous;
  def.enabled = b.simulated();
  def.gravityScale = b.gravityScale();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b2Body* body = world_->CreateBody(&def);
  b.link_.body = body;
  b.link_.pose = pose;
  // Equal poses make interpolation start at rest instead of sweeping in from an old place.
  b.link_.previous = pose;
  if (b.link_.pendingForce.x != 0.0f || b.link_.pendingForce.y != 0.0f)
    body->ApplyForceToCenter(b.link_.pendingForce, true);
  b.link_.pendingForce.SetZero();
  // The mass waits for the end of the flush, as the colliders' fixtures do not exist yet.
  MarkMassDirty(b);

  // Colliders already built below this object now belong to it (unless a nearer body holds them).
  for (Collider2D* c : b.gameObject().GetComponentsInChildren<Collider2D>()) {
    // FindBody accepts a body only once link_.body is set, so this must follow the creation above.
    // Colliders not built yet are skipped because they will find this body when their own turn
    // comes.
    if (c->link_.world != this || !c->link_.body || c->link_.rigidbody == &b || FindBody(*c) != &b) continue;
    DestroyFixtures(*c);
    MarkDirty(*c);
  }
}

void PhysicsWorld::BuildCollider(Collider2D& c) {
  // A rebuild starts from nothing, so no old fixture or static body stays behind.
  if (c.link_.body) DestroyFixtures(c);
  Rigidbody2D* b = FindBody(c);
  Pose2D frame;
  b2Body* body = nullptr;
  if (b) {
    frame = ColliderFrame(c, *b);
    body = b->link_.body;
    MarkMassDirty(*b);
  } else {
    // No body above: a static body of the collider's own, placed at its object.
    const Pose2D pose = RelativePose(c.transform(), nullptr);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = pose.position;
    def.angle = pose.angle;
    body = world_->CreateBody(&def);
    c.link_.ownBody = body;
    c.link_.ownBodyPose = pose;
    // The static body already carries position and angle, which leaves only the scale for the
    // shapes.
    frame.scale = pose.scale;
  }
  c.link_.body = body;
  c.link_.rigidbody = b;
  c.link_.frame = frame;
  // SyncColliders compares the layer and the parent with these to notice a change.
  c.link_.layer = c.gameObject().layer();
  c.link_.parent = c.transform().parent();
  FixtureMaker maker(*body, c, c.link_.fixtures, c.link_.fixtureCount);
  c.CreateShapes(frame, maker);
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
  b2Body* body = c.link_.body;
  if (!body) return;
  for (int i = 0; i < c.link_.fixtureCount; ++i) {
    b2Fixture* f = c.link_.fixtures[static_cast<std::size_t>(i)];
    // The tracker must drop the fixture while the pointer is still valid.
    kinematicTriggers_->Forget(f);
    body->DestroyFixture(f);  // Box2D ends its touching contacts here
  }
  c.link_.fixtures = {};
  c.link_.fixtureCount = 0;
  if (c.link_.ownBody) world_->DestroyBody(c.link_.ownBody);
  // The body's mass data included these shapes, so it is recomputed; this must run before the link
  // to the body is cleared below.
  if (c.link_.rigidbody) MarkMassDirty(*c.link_.rigidbody);
  c.link_.ownBody = nullptr;
  c.link_.body = nullptr;
  c.link_.rigidbody = nullptr;
}

void PhysicsWorld::SyncTransforms() {
  // Nothing moved, changed layer or waits to be built since the last sync: the world already is where the
  // transforms say. Every query syncs first, so this is the common case after a frame's first query.
  if (Transform::changeCount() == syncedChanges_ && pendingBodies_.empty() && pendingColliders_.empty() &&
      massDirty_.empty())
    return;
  // Builds first, so that the passes below have Box2D bodies and stored poses to compare with.
  Flush();
  SyncBodies();
  SyncColliders();
  // The flags are cleared only after both passes: a body and a collider on one object share a
  // transform, and clearing it in SyncBodies would hide the change from SyncColliders.
  for (Rigidbody2D* b : bodies_) b->transform().hasChanged = false;
  for (Collider2D* c : colliders_) c->transform().hasChanged = false;
  Flush();  // colliders whose scale or parent changed
  syncedChanges_ = Transform::changeCount();
}

void PhysicsWorld::SyncBodies() {
  for (Rigidbody2D* b : bodies_) {
    b2Body* body = b->link_.body;
    Transform& t = b->transform();
    if (!body || !t.hasChanged) continue;
    const Pose2D pose = RelativePose(t, nullptr);
    // Box2D bodies have no scale, so a new one means new shapes for every collider on the body,
    // even when the body stays in place.
    if (pose.scale != b->link_.pose.scale) {
      b->link_.pose.scale = pose.scale;
      for (Collider2D* c : colliders_)
        if (c->link_.rigidbody == b) MarkDirty(*c);
    }
    if (SamePlace(pose, b->link_.pose)) continue;
    // A body that does not move by itself is carried like the colliders' own bodies (a hazard on a segment).
    if (body->GetType() == b2_dynamicBody)
      body->SetTransform(pose.position, pose.angle);
    else
      staticMoves_->Add(*body, pose.position, pose.angle);
    b->link_.pose.position = pose.position;
    b->link_.pose.angle = pose.angle;
    // A jump made through the transform is not to be interpolated, so both poses become the new
    // one.
    b->link_.previous = b->link_.pose;
    if (body->GetType() != b2_dynamicBody) WakeTouching(*body);
  }
}

void PhysicsWorld::SyncColliders() {
  for (Collider2D* c : colliders_) {
    if (!c->link_.body || c->link_.pending) continue;
    // Tested ahead of hasChanged, so a new layer is noticed on an object that has not moved.
    if (const int layer = c->gameObject().layer(); layer != c->link_.layer) {
      c->link_.layer = layer;
      for (int i = 0; i < c->link_.fixtureCount; ++i) c->link_.fixtures[static_cast<std::size_t>(i)]->Refilter();
    }
    const Transform& t = c->transform();
    if (!t.hasChanged) continue;
    // A new parent can put the collider under another body, which only a rebuild looks up again.
    if (t.parent() != c->link_.parent) {
      MarkDirty(*c);
    } else if (b2Body* own = c->link_.ownBody) {
      const Pose2D pose = RelativePose(t, nullptr);
      if (pose.scale != c->link_.frame.scale) {
        MarkDirty(*c);
      } else if (!SamePlace(pose, c->link_.ownBodyPose)) {
        staticMoves_->Add(*own, pose.position, pose.angle);
        c->link_.ownBodyPose = pose;
        WakeTouching(*own);
      }
    } else if (c->link_.rigidbody && c->owner() != c->link_.rigidbody->owner()) {
      if (ColliderFrame(*c, *c->link_.rigidbody) != c->link_.frame) MarkDirty(*c);
    }
  }
  staticMoves_->Apply(*world_);
}

void PhysicsWorld::StartMoves(float dt) {
  for (Rigidbody2D* b : bodies_) {
    b2Body* body = b->link_.body;
    if (!body || body->GetType() == b2_staticBody) continue;
    b->link_.previous = b->link_.pose;
    if (b->link_.moving) {
      b->link_.velocityBeforeMove = body->GetLinearVelocity();
      // Picks the velocity that covers the distance in one step: 0.1 units with dt 0.02 gives 5
      // units per second. WriteBack restores the velocity saved above.
      body->SetLinearVelocity((1.0f / dt) * (b->link_.moveTarget - body->GetPosition()));
    }
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody2D* b : bodies_) {
    b2Body* body = b->link_.body;
    if (!body || body->GetType() == b2_staticBody) continue;
    if (b->link_.moving) body->SetLinearVelocity(b->link_.velocityBeforeMove);
    b->link_.moving = false;
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    Pose2D& pose = b->link_.pose;
    // A body that did not move, such as a sleeping one, leaves its transform untouched.
    if (p == pose.position && angle == pose.angle) continue;
    Transform& t = b->transform();
    t.SetPosition({p.x, p.y, t.position().z});
    // Skipping an unchanged angle spares the transform's rotation a needless trip through radians
    // and degrees.
    if (angle != pose.angle) t.SetRotation(angle * math::kRad2Deg);
    t.hasChanged = false;  // the body is where the transform now says
    pose.position = p;
    pose.angle = angle;
  }
}

// The order matters throughout. Syncing first lets StartMoves work from current positions, and
// reports come last so that game code sees the written-back transforms and may change the world,
// which Box2D forbids during its step. A dt of zero or less is refused, since StartMoves divides
// by it.
void PhysicsWorld::PhysicsStep(float dt) {
  if (dt <= 0.0f) return;
  ++step_;
  SyncTransforms();
  StartMoves(dt);
  reports_->SetStep(step_, true);
  world_->Step(dt, velocityIterations, positionIterations);
  kinematicTriggers_->Update(*world_, bodies_, layers_);
  reports_->SetStep(step_, false);
  WriteBack();
  reports_->Deliver();
}

}  // namespace dw

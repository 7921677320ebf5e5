/*
 * Ties a collider to the physics world through link_. Enabling adds it to the current world, while
 * disabling or destroying removes it from the world it was linked to. Setters store the value and
 * mark the collider dirty instead of touching fixtures, so several changes can share one rebuild.
 * Bounds come from the transform, whereas point and touch queries need the link and answer false
 * without it.
 */
#include "Collider2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "ContactReports.hpp"
#include "PhysicsWorld.hpp"
#include "Rigidbody2D.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/TypeCast.hpp"

namespace dw {

Collider2D::~Collider2D() {
  // The subclass part is already destroyed here, so nothing reached from this call may use
  // CreateShapes or ShapeBounds.
  if (link_.world) link_.world->Remove(*this, false);
}

void Collider2D::OnEnable() {
  if (PhysicsWorld* world = Services::Find<PhysicsWorld>()) world->Add(*this);
}

void Collider2D::OnDisable() {
  if (link_.world) link_.world->Remove(*this, true);
}

void Collider2D::ShapeChanged() {
  if (link_.world) link_.world->MarkDirty(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  if (friction_ == friction) return;
  friction_ = friction;
  ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
  if (bounciness_ == bounciness) return;
  bounciness_ = bounciness;
  ShapeChanged();
}

ColliderBounds Collider2D::bounds() const {
  ColliderBounds b = planeBounds();
  if (owner()) b.center.z = transform().position().z;
  return b;
}

ColliderBounds Collider2D::planeBounds() const {
  if (!owner()) return {};
  // Measured from the settings and the transform, not from fixtures, so it also works outside a
  // world or while a rebuild is pending.
  return ShapeBounds(RelativePose(transform(), nullptr));
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Once fixtures exist the link is final, and null then means a static collider. The walk below
  // starts at the collider's own object, so the nearest enabled body wins.
  if (link_.fixtureCount > 0 || !owner()) return link_.rigidbody;
  // Not built yet: the body it will join.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* body = TypeCast<Rigidbody2D>(c.get()); body && body->enabledInTree()) return body;
  return nullptr;
}

Collider2D* Collider2D::FromFixture(const b2Fixture* fixture) {
  // Box2D only hands out the user data of a mutable fixture; it is read here, never changed.
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  // Must come before the fixtures are read, as bringing the world up to date may replace them.
  if (link_.world) link_.world->SyncTransforms();
  for (int i = 0; i < link_.fixtureCount; ++i)
    if (link_.fixtures[static_cast<std::size_t>(i)]->TestPoint(ToB2(point))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return link_.world && link_.world->contacts().IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  return link_.world && link_.world->contacts().IsTouchingLayers(*this, layerMask);
}

}  // namespace dw

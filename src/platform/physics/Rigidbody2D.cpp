/*
 * Holds a body's settings and motion for game code, whether or not its Box2D body exists yet.
 * Setters store the value in the component and pass it to the body if there is one; otherwise
 * PhysicsWorld::BuildBody picks it up later. Angles are degrees towards the caller and radians in
 * Box2D and link_. Direct placement updates transform, body and stored pose together, while
 * MovePosition leaves a target for the next physics step.
 */
#include "Rigidbody2D.hpp"

#include <box2d/b2_body.h>

#include "PhysicsWorld.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"

namespace dw {

Rigidbody2D::~Rigidbody2D() {
  // Passes false, so destruction sends no end reports, unlike OnDisable.
  if (link_.world) link_.world->Remove(*this, false);
}

void Rigidbody2D::OnEnable() {
  // Without a world the component stays unlinked; a PhysicsWorld created later adopts it if it is
  // enabled.
  if (PhysicsWorld* world = Services::Find<PhysicsWorld>()) world->Add(*this);
}

void Rigidbody2D::OnDisable() {
  if (link_.world) link_.world->Remove(*this, true);
}

void Rigidbody2D::SetBodyType(BodyKind type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  if (link_.body) link_.world->ApplyBodyType(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated_ == simulated) return;
  simulated_ = simulated;
  if (link_.body) link_.body->SetEnabled(simulated);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (link_.body) link_.body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  // Zero, negative and NaN masses become 0.0001, which keeps the division by mass_ in AddForce
  // finite.
  mass_ = mass > 0.0f ? mass : 1e-4f;
  if (link_.body) link_.world->ApplyMass(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  if (freezeRotation_ == freeze) return;
  freezeRotation_ = freeze;
  if (!link_.body) return;
  link_.body->SetFixedRotation(freeze);  // Box2D recomputes the mass here
  // Puts the component's mass back over the one Box2D derived from the densities.
  link_.world->ApplyMass(*this);
}

Vector3 Rigidbody2D::velocity() const {
  const b2Vec2 v = link_.body ? link_.body->GetLinearVelocity() : link_.velocity;
  return {v.x, v.y, link_.velocityZ};
}

void Rigidbody2D::SetVelocity(Vector3 velocity) {
  link_.velocityZ = velocity.z;
  const b2Vec2 v{velocity.x, velocity.y};
  // WriteBack restores velocityBeforeMove after a move, so the saved value has to follow or the
  // new velocity would be lost.
  if (link_.moving) link_.velocityBeforeMove = v;
  if (link_.body) {
    link_.body->SetLinearVelocity(v);
  } else {
    link_.velocity = v;
  }
}

float Rigidbody2D::angularVelocity() const {
  return (link_.body ? link_.body->GetAngularVelocity() : link_.angularVelocity) * math::kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  const float w = degreesPerSecond * math::kDeg2Rad;
  if (link_.body) {
    link_.body->SetAngularVelocity(w);
  } else {
    link_.angularVelocity = w;
  }
}

Vector2 Rigidbody2D::position() const {
  if (link_.body) return FromB2(link_.body->GetPosition());
  return owner() ? transform().position().xy() : Vector2{};
}

float Rigidbody2D::rotation() const {
  if (link_.body) return link_.body->GetAngle() * math::kRad2Deg;
  return owner() ? transform().rotation() : 0.0f;
}

void Rigidbody2D::SetPosition(Vector2 position) {
  if (!owner()) return;
  Transform& t = transform();
  t.SetPosition({position.x, position.y, t.position().z});
  if (!link_.body) return;
  link_.body->SetTransform(ToB2(position), link_.body->GetAngle());
  link_.pose.position = ToB2(position);
  // Matching poses keep interpolation from sliding across the jump.
  link_.previous = link_.pose;
  t.hasChanged = false;  // the body is already there
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!owner()) return;
  Transform& t = transform();
  t.SetRotation(degrees);
  if (!link_.body) return;
  link_.body->SetTransform(link_.body->GetPosition(), degrees * math::kDeg2Rad);
  link_.pose.angle = degrees * math::kDeg2Rad;
  link_.previous = link_.pose;
  t.hasChanged = false;
}

// A body that is missing or not simulated will not be carried by a step, so it is placed at once.
// Otherwise StartMoves turns the target into a velocity; a second call before the step replaces
// the target.
void Rigidbody2D::MovePosition(Vector2 position) {
  if (!link_.body || !simulated_) {
    SetPosition(position);
    return;
  }
  link_.moving = true;
  link_.moveTarget = ToB2(position);
}

void Rigidbody2D::AddForce(Vector2 force, ForceKind mode) {
  if (bodyType_ != BodyKind::Dynamic) return;
  const b2Vec2 f = ToB2(force);
  if (link_.body) {
    if (mode == ForceKind::Force) {
      link_.body->ApplyForceToCenter(f, true);
    } else {
      link_.body->ApplyLinearImpulseToCenter(f, true);
    }
  } else if (mode == ForceKind::Force) {
    link_.pendingForce += f;
  } else {
    // Without a body the impulse becomes a velocity change at once: an impulse of 6 on mass 2 adds
    // 3. Forces instead add up in pendingForce until BuildBody applies them.
    link_.velocity += (1.0f / mass_) * f;
  }
}

float Rigidbody2D::InterpolationFactor() const {
  if (!Services::Find<Engine>()) return 1.0f;
  const Clock& clock = Engine::Get().clock();
  if (clock.stepDeltaTime <= 0.0f) return 1.0f;
  // Tells how far the clock is past the last step: 0.015 s into a step of 0.02 s gives 0.75. The
  // early returns of 1 select the latest pose.
  return math::Clamp01(static_cast<float>((clock.time - clock.stepTime) / clock.stepDeltaTime));
}

Vector3 Rigidbody2D::interpolatedPosition() const {
  if (!owner()) return {};
  const float z = transform().position().z;
  if (!link_.body) return {transform().position().x, transform().position().y, z};
  const float k = InterpolationFactor();
  // Blends from the pose before the last step to the one after it: x going from 2 to 4 at factor
  // 0.75 gives 3.5.
  const b2Vec2 p = link_.previous.position + k * (link_.pose.position - link_.previous.position);
  return {p.x, p.y, z};
}

float Rigidbody2D::interpolatedRotation() const {
  if (!link_.body) return owner() ? transform().rotation() : 0.0f;
  const float k = InterpolationFactor();
  // Box2D angles run on past a full turn, so a plain blend from 350 to 370 degrees passes through
  // 360 and does not swing back.
  return (link_.previous.angle + k * (link_.pose.angle - link_.previous.angle)) * math::kRad2Deg;
}

}  // namespace dw

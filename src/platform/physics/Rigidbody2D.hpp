#pragma once
#include <cstddef>

#include "Pose2D.hpp"
#include "platform/engine/Component.hpp"

class b2Body;

namespace dw {

class PhysicsWorld;

/// How a body moves: by forces and gravity, only as told (velocity, transform), or not at all.
enum class BodyKind { Dynamic, Kinematic, Static };
/// A force spread over the next physics step, or an instant change of momentum.
enum class ForceKind { Force, Impulse };
/// Whether a body may fall asleep when it rests. The world scrolls under resting bodies in this game, so a
/// body never sleeps unless told otherwise: a sleeping body would miss the triggers that move onto it.
enum class SleepRule { Never, StartAwake, StartAsleep };
/// Continuous detection keeps fast bodies from passing through each other (a Box2D bullet).
enum class ContactDetection { Discrete, Continuous };

/// A Box2D body for its object: the colliders on the object and below it (down to another Rigidbody2D) are its
/// shapes. Dynamic bodies write their simulated pose to the transform after each step; moving the transform
/// moves the body before the next step (a teleport for a dynamic body).
class Rigidbody2D final : public Component {
 public:
  DASHWELL_COMPONENT(Rigidbody2D)
  Rigidbody2D() = default;
  /// Copies the settings; the copy is in no world and at rest until it is enabled.
  Rigidbody2D(const Rigidbody2D&) = default;
  ~Rigidbody2D() override;

  [[nodiscard]] BodyKind bodyType() const { return bodyType_; }
  void SetBodyType(BodyKind type);
  /// Out of the simulation (false): no contacts, no motion, invisible to queries; settings and velocity are kept.
  [[nodiscard]] bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  [[nodiscard]] float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Mass in kilograms, whatever the size of the colliders (1 by default).
  [[nodiscard]] float mass() const { return mass_; }
  void SetMass(float mass);
  /// Linear damping (0 by default) and angular damping (0.05 by default).
  [[nodiscard]] float drag() const { return drag_; }
  [[nodiscard]] float angularDrag() const { return angularDrag_; }
  [[nodiscard]] bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  [[nodiscard]] SleepRule sleepRule() const { return sleepRule_; }
  [[nodiscard]] ContactDetection contactDetection() const { return detection_; }

  /// Linear velocity in units per second; z is not simulated and is carried along as it was set.
  [[nodiscard]] Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  /// Degrees per second, counterclockwise.
  [[nodiscard]] float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  /// The simulated position and rotation (degrees); setting them teleports the body and its transform.
  [[nodiscard]] Vector2 position() const;
  void SetPosition(Vector2 position);
  [[nodiscard]] float rotation() const;
  void SetRotation(float degrees);
  /// Moves the body to `position` during the next step, sweeping through what lies between (kinematic
  /// bodies push dynamic ones out of the way).
  void MovePosition(Vector2 position);

  /// A force applies over the next step (velocity changes by force × step / mass); an impulse changes the
  /// velocity at once by impulse / mass. Only dynamic bodies respond.
  void AddForce(Vector2 force, ForceKind mode = ForceKind::Force);

  /// The pose before the last step, and the pose to draw now: between the last two steps by how far the game
  /// clock has run past the last step (z from the transform).
  [[nodiscard]] Vector2 previousPosition() const { return FromB2(link_.previous.position); }
  [[nodiscard]] Vector3 interpolatedPosition() const;
  [[nodiscard]] float interpolatedRotation() const;

  /// The settings data files give, for the loaders' field visitor; read before the body is enabled. The
  /// enumerations are stored by number in the order they are declared.
  template <class V>
  void Fields(V& v) {
    v("bodyType", bodyType_);
    v("simulated", simulated_);
    v("mass", mass_);
    v("gravityScale", gravityScale_);
    v("drag", drag_);
    v("angularDrag", angularDrag_);
    v("freezeRotation", freezeRotation_);
    v("sleepRule", sleepRule_);
    v("contactDetection", detection_);
  }

  /// The Box2D body while the component is in a world (nullptr otherwise).
  [[nodiscard]] b2Body* body() const { return link_.body; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // What ties the component to a world, and the motion it holds until then. A copy starts unlinked and still.
  struct WorldLink {
    WorldLink() = default;
    WorldLink(const WorldLink&) {}
    WorldLink& operator=(const WorldLink&) { return *this; }

    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    Pose2D pose;                   // the transform's world pose as the body last took it or gave it
    Pose2D previous;               // the pose before the last step (interpolation)
    b2Vec2 velocity{0.0f, 0.0f};   // held while there is no body
    float velocityZ = 0.0f;        // the depth component, which no body simulates
    float angularVelocity = 0.0f;  // radians per second, held while there is no body
    b2Vec2 pendingForce{0.0f, 0.0f};
    b2Vec2 moveTarget{0.0f, 0.0f};
    b2Vec2 velocityBeforeMove{0.0f, 0.0f};
    std::size_t slot = 0;  // index in the world's body list
    bool pending = false;  // waiting for its body
    bool moving = false;   // MovePosition pending

    void Unlink() {
      world = nullptr;
      body = nullptr;
      velocity.SetZero();
      angularVelocity = 0.0f;
      pendingForce.SetZero();
      pending = moving = false;
    }
  };

  [[nodiscard]] float InterpolationFactor() const;

  WorldLink link_;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  BodyKind bodyType_ = BodyKind::Dynamic;
  SleepRule sleepRule_ = SleepRule::Never;
  ContactDetection detection_ = ContactDetection::Discrete;
  bool simulated_ = true;
  bool freezeRotation_ = false;
};

}  // namespace dw

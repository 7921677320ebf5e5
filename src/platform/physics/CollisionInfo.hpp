#pragma once
#include <array>

#include "platform/engine/Math.hpp"

namespace dw {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// One point where two colliders touch, seen from the collider that receives the report.
struct ContactPoint {
  Vector2 point;
  /// Unit normal pointing from the other collider towards this one (up for a body landing on the ground).
  Vector2 normal;
  /// Distance between the surfaces at this point; negative while they overlap.
  float separation = 0.0f;
};

/// A solid contact as reported to OnCollisionBegin / Ongoing / End. The pointers are valid during the call.
struct CollisionInfo {
  static constexpr int kMaxContacts = 2;

  /// The other object's collider.
  Collider2D* collider = nullptr;
  /// The collider of the object that receives the report.
  Collider2D* otherCollider = nullptr;
  /// The other collider's body, or nullptr for a static collider.
  Rigidbody2D* rigidbody = nullptr;
  /// The receiving collider's body, or nullptr.
  Rigidbody2D* otherRigidbody = nullptr;
  /// The other collider's object and transform.
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  /// Velocity of the other collider relative to the receiving one, where they touch (at the start of the contact
  /// for Enter): its component along the normal is the speed of the impact.
  Vector2 relativeVelocity;
  /// Number of valid entries in contacts (0 for an Exit report).
  int contactCount = 0;
  std::array<ContactPoint, kMaxContacts> contacts{};

  [[nodiscard]] const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace dw

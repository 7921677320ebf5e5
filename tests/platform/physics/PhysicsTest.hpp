#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/CollisionInfo.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {

/// Writes every contact report it receives into a shared journal as "<object>.<Hook>(<other object>)".
class ContactLog : public Behaviour {
 public:
  DASHWELL_COMPONENT(ContactLog)
  explicit ContactLog(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

  void OnTriggerBegin(Collider2D& other) override {
    Note("TriggerEnter", other);
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerOngoing(Collider2D&) override { ++stays; }
  void OnTriggerEnd(Collider2D& other) override { Note("TriggerExit", other); }
  void OnCollisionBegin(const CollisionInfo& collision) override {
    Note("CollisionEnter", *collision.collider);
    lastEnter = collision;
  }
  void OnCollisionOngoing(const CollisionInfo&) override { ++stays; }
  void OnCollisionEnd(const CollisionInfo& collision) override { Note("CollisionExit", *collision.collider); }

  std::function<void(Collider2D&)> onTriggerEnter;
  CollisionInfo lastEnter;
  int stays = 0;

 private:
  void Note(const char* hook, const Collider2D& other) {
    if (journal_) journal_->push_back(name() + "." + hook + "(" + other.name() + ")");
  }
  std::vector<std::string>* journal_;
};

/// A headless world with the physics module, stepped one physics step (0.02 s) per frame.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { world.engine().AddModule(physics); }
  ~PhysicsTest() override { world.engine().RemoveModule(physics); }

  Scene& scene() { return world.scene(); }
  /// Runs `count` frames of exactly one physics step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.engine().RunFrame(0.02);
  }

  GameObject& Make(const std::string& objectName, Vector3 at, Transform* parent = nullptr) {
    GameObject& o = scene().CreateObject(objectName, parent);
    o.transform().SetLocalPosition(at);
    return o;
  }
  /// An object with a box collider (and a body of the given kind, unless `withBody` is false).
  GameObject& Box(const std::string& objectName, Vector3 at, Vector2 size, bool trigger = false, bool withBody = false,
                  BodyKind type = BodyKind::Dynamic) {
    GameObject& o = Make(objectName, at);
    if (withBody) o.AddComponent<Rigidbody2D>().SetBodyType(type);
    BoxCollider2D& box = o.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return o;
  }
  /// A floating dynamic box (no gravity) moving at `velocity`.
  GameObject& Mover(const std::string& objectName, Vector3 at, Vector3 velocity) {
    GameObject& o = Box(objectName, at, {1, 1}, false, true);
    auto& body = *o.GetComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetVelocity(velocity);
    return o;
  }
  ContactLog& Log(GameObject& o) { return o.AddComponent<ContactLog>(&journal); }

  TestWorld world;
  PhysicsWorld physics;
  std::vector<std::string> journal;
};

}  // namespace dw::test

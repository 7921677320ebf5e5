/*
 * Lets a buoy drop from its carrier when a "Player" collider enters a sensor, and keeps a spawned
 * buoy under each spawner while that spawner is enabled. The spawner holds no pointer to its copy:
 * both enabling and disabling search its children by name. A separate trigger destroys tagged
 * buoys that enter it.
 */
#include "Buoys.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/FollowTarget.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

void BuoyController::OnEnable() {
  if (Sensor* sensor = detachSensor.Get())
    sensorListener_ = sensor->onTriggerEnter.AddListener([this](Sensor&, Collider2D& other) {
      if (other.gameObject().HasTag("Player")) DetachFromPlayer();
    });
}

void BuoyController::OnDisable() {
  if (Sensor* sensor = detachSensor.Get(); sensor && sensorListener_ != 0)
    sensor->onTriggerEnter.RemoveListener(sensorListener_);
  // Zero stands for no listener, so a repeated disable removes nothing.
  sensorListener_ = 0;
}

void BuoyController::DetachFromPlayer() {
  if (FollowTarget* follow = GetComponent<FollowTarget>()) follow->StopFollowing();
  if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) {
    // The body turns dynamic before its velocity is cleared, so the drop starts from rest.
    body->SetBodyType(BodyKind::Dynamic);
    body->SetVelocity({});
  }
  if (CapsuleCollider2D* capsule = GetComponent<CapsuleCollider2D>()) capsule->SetEnabled(true);
  StartRoutine("ActiveCollider", ActiveCollider());
}

Routine BuoyController::ActiveCollider() {
  co_await WaitSeconds{kColliderDelay};
  if (BoxCollider2D* box = GetComponentInChildren<BoxCollider2D>(true)) box->SetEnabled(true);
}

GameObject* SpawnBuoy::Copy() const {
  Transform& own = transform();
  for (std::size_t i = 0; i < own.childCount(); ++i) {
    GameObject& child = own.GetChild(i)->gameObject();
    // A copy already on its way out does not count, so re-enabling in that interval still makes a
    // new one.
    if (child.name == kCopyName && !child.destroying()) return &child;
  }
  return nullptr;
}

void SpawnBuoy::OnEnable() {
  if (Copy()) return;
  GameObject* copy = Instantiate(Buoy, &transform());
  if (!copy) {
    Log::Warning("SpawnBuoy: the buoy template '", Buoy.name(), "' could not be made");
    return;
  }
  // Copy() finds the buoy by this name; without it OnDisable would leave the buoy behind.
  copy->name = kCopyName;
  if (const GameObject* at = BuoyPositon.Get()) copy->transform().SetPosition(at->transform().position());
  if (BoxCollider2D* box = copy->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
}

void SpawnBuoy::OnDisable() {
  if (GameObject* copy = Copy()) Destroy(*copy);
}

void KillBuoy::OnTriggerBegin(Collider2D& other) {
  GameObject& object = other.gameObject();
  // Skips a buoy already being destroyed, for instance when a second collider of it enters.
  if (!object.HasTag("Buoy") || object.destroying()) return;
  Log::Info("Destroy");
  Destroy(object);
}

}  // namespace dw

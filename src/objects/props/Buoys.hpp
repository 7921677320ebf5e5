#pragma once
#include "objects/Sensor.hpp"
#include "platform/assets/AssetRef.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// A buoy carried along with the character (by the FollowTarget on its object) until it is let go: then it
/// drops as a dynamic body, solid at once and touchable a second later.
class BuoyController : public Behaviour {
 public:
  DASHWELL_COMPONENT(BuoyController)
  DASHWELL_FIELD_REFS

  /// A sensor whose first contact lets the buoy go (a scene binding); may be empty.
  Ref<Sensor> detachSensor;
  /// Seconds between the drop and the box collider coming on.
  static constexpr float kColliderDelay = 1.0f;

  void OnEnable() override;
  void OnDisable() override;
  /// Stops following, drops with no speed of its own, and starts "ActiveCollider".
  void DetachFromPlayer();

  template <class V>
  void Fields(V& v) {
    v("detachSensor", detachSensor);
  }

 private:
  Routine ActiveCollider();
  int sensorListener_ = 0;
};

/// Places a copy of its buoy template as its child when its segment appears, and removes it when it goes.
class SpawnBuoy : public Behaviour {
 public:
  DASHWELL_COMPONENT(SpawnBuoy)
  DASHWELL_FIELD_REFS

  /// The buoy template; its copies are named "Buoy(Clone)".
  AssetRef<Prefab> Buoy;
  /// Where the copy is placed.
  Ref<GameObject> BuoyPositon;
  static constexpr const char* kCopyName = "Buoy(Clone)";

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("Buoy", Buoy);
    v("BuoyPositon", BuoyPositon);
  }

 private:
  [[nodiscard]] GameObject* Copy() const;
};

/// Removes every buoy (tagged "Buoy") that enters its trigger: buoys that drifted or were thrown out of play.
class KillBuoy : public Behaviour {
 public:
  DASHWELL_COMPONENT(KillBuoy)
  void OnTriggerBegin(Collider2D& other) override;
  template <class V>
  void Fields(V& /*v*/) {}
};

}  // namespace dw

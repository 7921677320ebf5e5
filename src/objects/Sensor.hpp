#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.hpp"

namespace dw {

class Collider2D;
struct CollisionInfo;
class Sensor;

/// A list of listeners that can be added and removed; a copied sensor starts with none.
template <class Arg>
class SensorCallback {
 public:
  using Listener = std::function<void(Sensor&, Arg)>;
  SensorCallback() = default;
  SensorCallback(const SensorCallback&) {}
  SensorCallback& operator=(const SensorCallback&) { return *this; }

  /// Adds a listener; the id removes it.
  int AddListener(Listener listener) {
    listeners_.emplace_back(++nextId_, std::move(listener));
    return nextId_;
  }
  void RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) {
        listeners_.erase(it);
        return;
      }
  }
  [[nodiscard]] bool empty() const { return listeners_.empty(); }
  void Invoke(Sensor& sensor, Arg arg) {
    // A copy, so a listener may add or remove listeners while it runs.
    const auto listeners = listeners_;
    for (const auto& entry : listeners) entry.second(sensor, arg);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

/// Forwards the contacts of its object to whoever listens (an opponent's guard zone, the volleyball net).
class Sensor : public Behaviour {
 public:
  DASHWELL_COMPONENT(Sensor)

  SensorCallback<Collider2D&> onTriggerEnter;
  SensorCallback<const CollisionInfo&> onCollisionEnter;

  /// A trigger contact began: onTriggerEnter(this, other).
  void OnTriggerBegin(Collider2D& other) override;
  /// A solid collision began: onCollisionEnter(this, collision).
  void OnCollisionBegin(const CollisionInfo& collision) override;

  template <class V>
  void Fields(V& /*v*/) {}
};

}  // namespace dw

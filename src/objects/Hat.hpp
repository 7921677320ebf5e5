#pragma once
#include "DWPickableObject.hpp"
#include "characters/festival/OrvaneJumperController.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// A hat lying about the festival: the festival runner that touches it takes it, and a hat like it joins the
/// tower on the runner's head. It gives no points.
class Hat : public DWPickableObject {
 public:
  DASHWELL_COMPONENT(Hat)
  DASHWELL_FIELD_REFS

  /// The festival runner that took it.
  Ref<OrvaneJumperController> controller;

  /// Collectable again.
  void OnEnable() override;
  /// A runner tagged "Player": the pickup, then the hat joins that runner's tower.
  void TriggerEnter(GameObject& collidingObject) override;
  [[nodiscard]] bool ShouldPickObjectImmediately() const override { return false; }

  template <class V>
  void Fields(V& v) {
    DWPickableObject::Fields(v);
  }
};

}  // namespace dw

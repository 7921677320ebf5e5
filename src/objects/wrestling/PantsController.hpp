#pragma once
#include "characters/wrestling/LutteController.hpp"
#include "objects/DWPickableObject.hpp"

namespace dw {

/// A pair of wrestling pants hanging in the fair: picked at once by the player's touch, it dresses the wrestler
/// who took it in the next pants. Any other runner only gets the pickup's effect, sound and animation.
class PantsController : public DWPickableObject {
 public:
  DASHWELL_COMPONENT(PantsController)
  DASHWELL_FIELD_REFS

  /// The wrestler that touched it.
  Ref<LutteController> controller;

  /// Ready to be picked again.
  void OnEnable() override;
  void TriggerEnter(GameObject& collidingObject) override;
  void ObjectPicked() override;

  template <class V>
  void Fields(V& v) {
    DWPickableObject::Fields(v);
  }
};

}  // namespace dw

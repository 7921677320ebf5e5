#pragma once
#include <vector>

#include "DWPickableObject.hpp"
#include "core/CollectableObject.hpp"
#include "core/ObjectTrail.hpp"
#include "platform/assets/AssetRef.hpp"

namespace dw {

/// A place where the run's hidden collectible may lie: it shows itself only when the run's collectible is one
/// of its own and not yet picked, and only the player takes it, flying it to the HUD.
class CollectableObjectBehavior : public DWPickableObject {
 public:
  DASHWELL_COMPONENT(CollectableObjectBehavior)
  DASHWELL_FIELD_REFS

  /// The collectibles this placement may show.
  std::vector<AssetRef<CollectableObject>> collectableObjects;
  /// The flight to the HUD's collectible picture; the level manager's when empty.
  Ref<ObjectTrail> objectTrailTemplate;

  /// Decides again whether the placement shows itself.
  void OnEnable() override;
  /// Leaves as soon as the run's collectible has been picked.
  void Update() override;
  void TriggerEnter(GameObject& collidingObject) override;
  [[nodiscard]] bool ShouldPickObjectImmediately() const override { return false; }
  /// Tells the level manager the collectible was picked.
  void ObjectPicked() override;

  template <class V>
  void Fields(V& v) {
    DWPickableObject::Fields(v);
    v("collectableObjects", collectableObjects);
    v("objectTrailTemplate", objectTrailTemplate);
  }

 private:
  [[nodiscard]] bool Lists(const AssetRef<CollectableObject>& collectable) const;
};

}  // namespace dw

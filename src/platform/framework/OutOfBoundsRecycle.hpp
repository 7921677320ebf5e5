#pragma once
#include <vector>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class Collider2D;

/// Deactivates its object once it has left the level manager's recycle bounds, so that its pool can give it
/// again. The object's extent is the box around its active colliders (its position when it has none); an
/// object only counts as leaving after it has been inside, so one placed ahead of the bounds waits to enter.
class OutOfBoundsRecycle : public Behaviour {
 public:
  DASHWELL_COMPONENT(OutOfBoundsRecycle)

  /// Finds the colliders that give the object its extent.
  void Awake() override;
  /// A new appearance: the object has not entered the bounds yet.
  void OnEnable() override;
  /// Checks the object against the bounds.
  void Update() override;

  /// The object's extent in world space, as the check sees it.
  void Extent(Vector2& lo, Vector2& hi) const;

 private:
  std::vector<Ref<Collider2D>> colliders_;
  bool hasEntered_ = false;
};

}  // namespace dw

#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// Keeps its object at a target's position plus an offset, after every frame's updates: something carried
/// along with a character (a buoy held by the swimmer, the hill rider's model), a prop stuck to the piece of
/// terrain it stands on. Without a target it follows the level's first current character.
class FollowTarget : public Behaviour {
 public:
  DASHWELL_COMPONENT(FollowTarget)
  DASHWELL_FIELD_REFS

  /// What is followed; empty: the level's first current character.
  Ref<GameObject> target;
  /// Kept from the target's position.
  Vector3 offset;
  /// Cleared, the object stays where it is.
  bool following = true;

  void LateUpdate() override { Place(); }
  /// Puts the object at the target's position plus the offset now (when following): a controller that moves
  /// the target in its own late update calls it, so the follower does not lag a frame behind.
  void Place();
  /// Stops following; the object stays where it is.
  void StopFollowing() { following = false; }

  template <class V>
  void Fields(V& v) {
    v("target", target);
    v("offset", offset);
    v("following", following);
  }

 private:
  [[nodiscard]] GameObject* CurrentTarget() const;
};

}  // namespace dw

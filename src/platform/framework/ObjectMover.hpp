#pragma once
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class MovingObject;

/// Moves the scene's enabled MovingObjects once per frame. One pass for all of them, rather than an update of
/// their own, because a behaviour gets no update in the frame it was made: a segment freshly taken from a
/// pool would lag one frame behind the segment it was joined to and leave a gap.
class ObjectMover : public Behaviour {
 public:
  DASHWELL_COMPONENT(ObjectMover)

  /// The scene's mover (registered, found in the scene, or created).
  static ObjectMover& Instance();

  /// Registers the mover.
  void Awake() override;
  /// Moves every registered object with the level manager's current speed.
  void Update() override;

  void Add(MovingObject& object);
  void Remove(MovingObject& object);
  [[nodiscard]] std::size_t count() const { return objects_.size(); }

 private:
  std::vector<Ref<MovingObject>> objects_;
};

}  // namespace dw

#pragma once
#include <functional>

#include "EasingCurve.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

/// A reward flight: an icon that flies from where a reward was earned to its place on the HUD, with a small
/// random detour, and credits the reward when it arrives (or when its time runs out).
class ObjectTrail : public Behaviour {
 public:
  DASHWELL_COMPONENT(ObjectTrail)
  DASHWELL_FIELD_REFS

  using Callback = std::function<void()>;

  /// The picture that flies; callers may change its sprite before the flight starts.
  Ref<SpriteRenderer> icon;
  /// Seconds the flight may take.
  float transitionDuration = 0.5f;
  /// Radius of the random detour around the start.
  float randomMaxDistance = 2.0f;
  EasingCurve randomCurve;
  EasingCurve transitionCurve;

  /// Flies between two points of the GUI camera's space.
  void MoveFromUIPosition(Vector2 startPosition, Vector2 targetPosition, Callback onReachedCallback = {});
  /// Flies from a point of the world to a point of the GUI camera's space.
  void MoveFromWorldPosition(Vector2 worldPosition, Vector2 uiPosition, Callback onReachedCallback = {});
  /// The world point as the GUI camera sees it: through the level camera's screen into the GUI camera's space.
  [[nodiscard]] Vector2 ConvertWorldToUIPoint(Vector2 worldPosition) const;

  template <class V>
  void Fields(V& v) {
    v("icon", icon);
    v("transitionDuration", transitionDuration);
    v("randomMaxDistance", randomMaxDistance);
    v("randomCurve", randomCurve);
    v("transitionCurve", transitionCurve);
  }

 private:
  Routine Flight(Vector2 start, Vector2 target, Callback onReached);
  [[nodiscard]] Transform& IconTransform() const;
};

}  // namespace dw

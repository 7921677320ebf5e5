#pragma once
#include <vector>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

/// An air bubble rising through the lake: a swimmer that touches it gets breath back. It pops ("Die" on its
/// animator) once it nears the surface or is touched; its pop animation ends by hiding it.
class AirBubble : public Behaviour {
 public:
  DASHWELL_COMPONENT(AirBubble)

  /// Breath given to the swimmer that touches it.
  float breathingBonus = 100.0f;
  /// Its own animator, found at creation.
  Ref<Animator> animator;
  /// The pop has started.
  bool asDie = false;
  /// Height at which a rising bubble pops by itself.
  static constexpr float kPopHeight = -0.5f;

  ~AirBubble() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The bubbles in play (active and enabled), in the order they came into play: the autopilot reads them here
  /// rather than searching the whole scene for them.
  [[nodiscard]] static const std::vector<AirBubble*>& InPlay();
  /// Pops once it has risen to kPopHeight.
  void Update() override;
  /// A swimmer tagged "Player" gets the bonus, each time it touches the bubble during the pop too.
  void OnTriggerBegin(Collider2D& other) override;
  /// Deactivates the bubble and clears the pop (called by the end of its pop animation).
  void Hide();

  template <class V>
  void Fields(V& v) {
    v("breathingBonus", breathingBonus);
  }

 protected:
  void DeclareMessages() override;

 private:
  void Pop();
};

}  // namespace dw

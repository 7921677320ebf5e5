/*
 * Passes the configured animation set to the Animator on the same object once, in Awake; if either
 * is missing, an error is logged and no controller is set.
 */
#include "HudAnimation.hpp"

#include "platform/engine/Log.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

void HudAnimation::Awake() {
  Animator* animator = GetComponent<Animator>();
  if (!animator) {
    Log::Error(gameObject().name, ": HudAnimation needs an Animator on the same object");
    return;
  }
  auto set = controller.Get();
  if (!set) {
    Log::Error(gameObject().name, ": the animation set '", controller.name(), "' could not be read");
    return;
  }
  animator->SetController(std::move(set));
}

}  // namespace dw

#pragma once
#include <memory>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

/// The small icon that follows a character while its power-up lasts, blinks through its last 1.5 seconds
/// and pops ("Despawn") when it ends.
class PowerUpIndicator : public Behaviour {
 public:
  DASHWELL_COMPONENT(PowerUpIndicator)
  DASHWELL_FIELD_REFS

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Animator> animator;

  /// Uses `controller` for the animator, or disables the animator without one.
  void SetAnimator(std::shared_ptr<const AnimatorController> controller);
  /// Shows steadily until 1.5 s before `duration` ends, then blinks and despawns when it ends.
  void RemoveAfterDelay(float duration);
  /// Stops the blink and plays "Despawn", whose end removes the indicator.
  void Despawn();
  /// Removes the indicator's object.
  void Destroy();

  template <class V>
  void Fields(V& v) {
    v("spriteRenderer", spriteRenderer);
    v("animator", animator);
  }

 protected:
  void DeclareMessages() override;

 private:
  Routine Blink(float duration);
};

}  // namespace dw

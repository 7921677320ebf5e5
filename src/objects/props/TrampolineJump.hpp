#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

class DWJumper;

/// A trampoline between the House's floors: a runner that comes onto it falling, standing or rising slowly is
/// thrown up with a fresh ground jump and the trampoline's push. It works once each time its segment appears; a
/// runner still rising fast when it touches it uses it up without a bounce.
class TrampolineJump : public Behaviour {
 public:
  DASHWELL_COMPONENT(TrampolineJump)

  /// The fastest rise (units per second) at which a touching runner still bounces.
  static constexpr float kFastestBouncingRise = 2.0f;

  /// Not yet used since the trampoline was last enabled.
  bool notYetUsed = true;
  /// The upward push given to the runner.
  float JumpForce = 30.0f;
  /// Seconds between the trampoline's push and its release.
  float pushToRealiseTime = 0.02f;
  /// Played at the push. The trampoline plays it itself: an animation event cannot hand a clip to PlaySound.
  AudioClipRef bounceSound;
  Ref<Animator> animator;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// A "Player" runner's first touch since enabling: a bounce when it is not rising fast, and the trampoline is
  /// used up either way.
  void OnTriggerBegin(Collider2D& other) override;
  /// "Push" and the bounce sound, the push after pushToRealiseTime, then "Release".
  Routine ApplyTrampolineForce(Ref<DWJumper> jumper);
  /// Plays `clip` once at the trampoline (bound to the animation in the scene).
  void PlaySound(const AudioClipRef& clip);

  template <class V>
  void Fields(V& v) {
    v("JumpForce", JumpForce);
    v("pushToRealiseTime", pushToRealiseTime);
    v("bounceSound", bounceSound);
  }
};

}  // namespace dw

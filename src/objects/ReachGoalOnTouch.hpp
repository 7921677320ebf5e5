#pragma once
#include "DWActionOnTouch.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

/// The goal line: any runner crossing it plays "ReachedGoal" and, a moment later, ends the run as reached;
/// the player's crossing also plays the goal sound.
class ReachGoalOnTouch : public DWActionOnTouch {
 public:
  DASHWELL_COMPONENT(ReachGoalOnTouch)
  DASHWELL_FIELD_REFS

  /// Seconds between the crossing and the level manager's goal.
  float delayBeforeReachGoalEvent = 1.0f;
  AudioClipRef audioClip;
  /// The object's own animator, taken when the object wakes.
  Ref<Animator> animator;

  void Awake() override;
  void OnTouch(PlayableCharacter& player) override;
  /// Ends the run as goal reached through the level manager.
  virtual void ReachGoal();

  template <class V>
  void Fields(V& v) {
    DWActionOnTouch::Fields(v);
    v("delayBeforeReachGoalEvent", delayBeforeReachGoalEvent);
    v("audioClip", audioClip);
  }

 protected:
  void DeclareMessages() override;
};

}  // namespace dw

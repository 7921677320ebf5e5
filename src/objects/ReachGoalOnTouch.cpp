/*
 * Turns a touch into a delayed goal. OnTouch schedules ReachGoal by name, so the name registered
 * in DeclareMessages and the one given to Invoke must stay the same.
 */
#include "ReachGoalOnTouch.hpp"

#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "platform/engine/Instance.hpp"

namespace dw {

void ReachGoalOnTouch::Awake() { animator = Ref<Animator>(GetComponent<Animator>()); }

void ReachGoalOnTouch::DeclareMessages() { DefineMessage("ReachGoal", &ReachGoalOnTouch::ReachGoal); }

void ReachGoalOnTouch::OnTouch(PlayableCharacter& player) {
  if (player.gameObject().HasTag("Player") && !audioClip.empty()) {
    // The base SoundManager is searched for only when there is no DWSoundManager instance, so the
    // clip plays at most once.
    if (DWSoundManager* sound = DWSoundManager::Instance())
      sound->PlaySound(audioClip.Get(), transform().position(), false, 1.0f);
    else if (SoundManager* base = FindInstance<SoundManager>())
      base->PlaySound(audioClip.Get(), transform().position(), false, 1.0f);
  }
  Invoke("ReachGoal", delayBeforeReachGoalEvent);
  if (Animator* a = animator.Get()) a->SetTrigger("ReachedGoal");
}

void ReachGoalOnTouch::ReachGoal() {
  if (DWLevelManager* level = DWLevelManager::Instance()) level->ReachGoal();
}

}  // namespace dw

#pragma once
#include <memory>
#include <vector>

#include "AIController.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

class AudioClip;

/// The child object that carries a character's visible model: the death tint, squashes and tilts act on it,
/// and its animations play the footsteps through it.
class ModelContainer : public Behaviour {
 public:
  DASHWELL_COMPONENT(ModelContainer)

  /// The character on the parent object, if any.
  Ref<PlayableCharacter> character;
  /// The first sprite among the model's objects.
  Ref<SpriteRenderer> spriteRenderer;
  /// The AI driver on the parent object, if any.
  Ref<AIController> aIController;
  /// Footsteps: running, the bull's, and the indoor sports'.
  std::vector<AudioClipRef> stepsSounds;
  std::vector<AudioClipRef> taurusSetpSounds;
  std::vector<AudioClipRef> basketBallSetpSounds;
  std::vector<AudioClipRef> handBallSetpSounds;
  std::vector<AudioClipRef> volleySetpSounds;
  std::vector<AudioClipRef> hockeySetpSounds;
  std::vector<AudioClipRef> hockeyBallSetpSounds;
  /// The last footstep played.
  std::shared_ptr<const AudioClip> previousSound;

  /// Finds the character and the AI driver on the parent, and the sprite.
  void Awake() override;

  /// Plays `clip` where the model is: softly for an AI runner, at the effects volume for the player.
  void PlaySound(const std::shared_ptr<const AudioClip>& clip);
  /// One footstep from each list, never the same clip twice running when the list has a choice.
  void PlayStepSound();
  void PlayBaskballStepSound();
  void PlayHandBallStepSound();
  void PlayVolleyStepSound();
  void PlayHockeyStepSound();
  void PlayHockeyBallStepSound();
  void PlayTaurusStepSound();
  /// Hands the end of the bull's death animation to the wrestler above the model.
  void ReleaseTaurus();

  template <class V>
  void Fields(V& v) {
    v("stepsSounds", stepsSounds);
    v("taurusSetpSounds", taurusSetpSounds);
    v("basketBallSetpSounds", basketBallSetpSounds);
    v("handBallSetpSounds", handBallSetpSounds);
    v("volleySetpSounds", volleySetpSounds);
    v("hockeySetpSounds", hockeySetpSounds);
    v("hockeyBallSetpSounds", hockeyBallSetpSounds);
  }

 protected:
  /// Animation events reach the footsteps and the release by name.
  void DeclareMessages() override;

 private:
  /// Which footstep list, so a list with nothing to play is reported once.
  enum class StepList { Steps, Taurus, BasketBall, HandBall, Volley, Hockey, HockeyBall, Count };
  void PlayStepFrom(const std::vector<AudioClipRef>& list, StepList which, const char* listName);

  bool reportedSilent_[static_cast<int>(StepList::Count)] = {};
};

}  // namespace dw

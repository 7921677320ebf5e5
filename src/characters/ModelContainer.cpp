#include "ModelContainer.hpp"

#include "AIController.hpp"
#include "core/DWSoundManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

namespace {
constexpr float kAIStepVolume = 0.4f;
}  // namespace

void ModelContainer::Awake() {
  if (Transform* parent = transform().parent()) {
    character = Ref<PlayableCharacter>(parent->gameObject().GetComponent<PlayableCharacter>());
    aIController = Ref<AIController>(parent->gameObject().GetComponent<AIController>());
  }
  spriteRenderer = Ref<SpriteRenderer>(GetComponentInChildren<SpriteRenderer>(true));
}

void ModelContainer::DeclareMessages() {
  DefineMessage("PlayStepSound", &ModelContainer::PlayStepSound);
  DefineMessage("PlayBaskballStepSound", &ModelContainer::PlayBaskballStepSound);
  DefineMessage("PlayHandBallStepSound", &ModelContainer::PlayHandBallStepSound);
  DefineMessage("PlayVolleyStepSound", &ModelContainer::PlayVolleyStepSound);
  DefineMessage("PlayHockeyStepSound", &ModelContainer::PlayHockeyStepSound);
  DefineMessage("PlayHockeyBallStepSound", &ModelContainer::PlayHockeyBallStepSound);
  DefineMessage("PlayTaurusStepSound", &ModelContainer::PlayTaurusStepSound);
  DefineMessage("ReleaseTaurus", &ModelContainer::ReleaseTaurus);
}

void ModelContainer::PlaySound(const std::shared_ptr<const AudioClip>& clip) {
  const Vector3 at = transform().position();
  if (!aIController) {
    SoundManager::Instance().PlaySound(clip, at);
    return;
  }
  // AI runners step softly; a scene whose sound manager is not the game's still plays them at that volume.
  if (DWSoundManager* sound = DWSoundManager::Instance())
    sound->PlaySound(clip, at, false, kAIStepVolume);
  else
    SoundManager::Instance().PlaySound(clip, at, false, kAIStepVolume);
}

void ModelContainer::PlayStepSound() { PlayStepFrom(stepsSounds, StepList::Steps, "stepsSounds"); }
void ModelContainer::PlayBaskballStepSound() {
  PlayStepFrom(basketBallSetpSounds, StepList::BasketBall, "basketBallSetpSounds");
}
void ModelContainer::PlayHandBallStepSound() {
  PlayStepFrom(handBallSetpSounds, StepList::HandBall, "handBallSetpSounds");
}
void ModelContainer::PlayVolleyStepSound() { PlayStepFrom(volleySetpSounds, StepList::Volley, "volleySetpSounds"); }
void ModelContainer::PlayHockeyStepSound() { PlayStepFrom(hockeySetpSounds, StepList::Hockey, "hockeySetpSounds"); }
void ModelContainer::PlayHockeyBallStepSound() {
  PlayStepFrom(hockeyBallSetpSounds, StepList::HockeyBall, "hockeyBallSetpSounds");
}
void ModelContainer::PlayTaurusStepSound() { PlayStepFrom(taurusSetpSounds, StepList::Taurus, "taurusSetpSounds"); }

void ModelContainer::PlayStepFrom(const std::vector<AudioClipRef>& list, StepList which, const char* listName) {
  if (GameManager::Instance().Status() != GameStatus::GameInProgress || list.empty()) return;
  // A uniform draw among the entries that hold a clip and, when the list offers a choice, differ from the last
  // step: what drawing again until such an entry comes up gives, without the endless redraw when none exists.
  const bool avoidPrevious = list.size() > 1;
  int playable = 0, fresh = 0;
  for (const AudioClipRef& entry : list) {
    const std::shared_ptr<const AudioClip> clip = entry.Get();
    if (!clip) continue;
    ++playable;
    if (!avoidPrevious || clip != previousSound) ++fresh;
  }
  if (playable == 0) {
    bool& reported = reportedSilent_[static_cast<int>(which)];
    if (!reported) Log::Warning(gameObject().name, ": every footstep of ", listName, " is empty; none is played");
    reported = true;
    return;
  }
  // Only the last step's clip is playable: it plays again rather than never.
  const bool takeAny = fresh == 0;
  int pick = Engine::Get().random().Range(0, takeAny ? playable : fresh);
  for (const AudioClipRef& entry : list) {
    std::shared_ptr<const AudioClip> clip = entry.Get();
    if (!clip || (!takeAny && avoidPrevious && clip == previousSound)) continue;
    if (pick-- > 0) continue;
    PlaySound(clip);
    previousSound = std::move(clip);
    return;
  }
}

void ModelContainer::ReleaseTaurus() {
  // The wrestler answers "OnDiedAnimationEnd"; the nearest object from the model upwards that does is told.
  for (Transform* t = &transform(); t; t = t->parent())
    if (t->gameObject().CallMessage("OnDiedAnimationEnd")) return;
}

}  // namespace dw

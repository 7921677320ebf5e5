#pragma once
#include <vector>

#include "DWPickableObject.hpp"
#include "core/ObjectTrail.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/framework/RunnerEvents.hpp"

namespace dw {

/// A letter of the level's word: every letter in the level shows the next one to collect; a touch by the
/// player or a computer-driven runner flies it to the HUD's letter row, which lights it on arrival.
class Letter : public DWPickableObject {
 public:
  DASHWELL_COMPONENT(Letter)
  DASHWELL_FIELD_REFS

  /// The flight to the letter row; the level manager's when empty.
  Ref<ObjectTrail> letterTrailTemplate;
  /// One sound per letter position of the level's word.
  std::vector<AudioClipRef> audioClips;
  /// The letter position shown now.
  int index = 0;

  /// Collectable again, showing the current letter, and listening for letter changes.
  void OnEnable() override;
  void OnDisable() override;
  void TriggerEnter(GameObject& collidingObject) override;
  [[nodiscard]] bool ShouldPickObjectImmediately() const override { return false; }
  /// Lights the letter in the HUD and advances the level's letter.
  void ObjectPicked() override;
  /// Plays the sound of this letter's position, if there is one.
  void PlayPickUpSound();
  /// "LetterChange": shows the level's new current letter.
  void OnGameEvent(const GameEvent& gameEvent);

  template <class V>
  void Fields(V& v) {
    DWPickableObject::Fields(v);
    v("letterTrailTemplate", letterTrailTemplate);
    v("audioClips", audioClips);
  }

 private:
  void ShowCurrentLetter();
  Subscription gameEvents_;
};

}  // namespace dw

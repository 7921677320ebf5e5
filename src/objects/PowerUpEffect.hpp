#pragma once
#include "PowerUpIndicator.hpp"
#include "characters/ModelContainer.hpp"
#include "core/PowerUp.hpp"
#include "platform/assets/AssetRef.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/engine/Math.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "platform/framework/RunnerEvents.hpp"

namespace dw {

/// A timed power-up effect attached to a character: set up from its record, started by ResetBonus (indicator
/// and timer), and undone by RemoveBonus, which every way of ending goes through and which removes the effect.
/// The countdown runs only while the game is in progress.
class PowerUpEffect : public Behaviour {
 public:
  /// The resource path of the indicator template.
  static constexpr const char* kIndicatorTemplate = "Prefabs/WordlObject/PowerUpFollower";

  /// The character on the effect's object.
  Ref<PlayableCharacter> character;
  /// The character's model (that of the first jumper on the character or its children).
  Ref<ModelContainer> model;
  /// The record that created the effect; may be empty.
  AssetRef<PowerUp> powerUp;
  RoutineHandle removeRoutine;
  Ref<PowerUpIndicator> indicator;
  /// Seconds of effect left.
  float timeLeft = 0.0f;
  /// The indicator's smoothing state.
  Vector3 velocity;
  /// Where the indicator sits relative to the character.
  Vector3 offSet{-1.2f, 1.2f, 0.0f};
  /// The indicator's smoothing time, in seconds.
  float smoothTime = 0.1f;
  /// Removal has begun.
  bool isDestroying = false;
  /// The effect shows an indicator.
  bool spawIndicator = true;
  /// The record's strength, or 0 when the record has none.
  float value = 0.0f;

  /// Starts listening to game events.
  void OnEnable() override;
  /// The character object going away ends the effect.
  void OnDisable() override;
  /// Moves the indicator after the character.
  void LateUpdate() override;

  /// Starts (or restarts) the effect: character, model, indicator and timer.
  virtual void ResetBonus();
  /// Creates the indicator beside the character.
  virtual void SpawnIndicator();
  /// Removes the indicator, letting it play its "Despawn".
  virtual void DespawnIndicator();
  /// The base ends the effect on "GameOver" and "GoalReached".
  virtual void OnGameEvent(const GameEvent& gameEvent);
  /// Seconds the effect lasts: the record's duration.
  [[nodiscard]] virtual float BonusDuration() const;
  /// Stores the record and its strength.
  virtual void SetUpEffect(AssetRef<PowerUp> record);
  /// Starts the countdown (and the indicator's blink) from BonusDuration.
  virtual void RemoveAfterDelay();
  /// Ends the effect and removes the component at the end of the frame.
  virtual void RemoveBonus();
  /// Counts timeLeft down while the game is in progress and removes the effect at 0.
  virtual Routine RemoveAfterDelayRoutine(float delay);

  /// The character's power-up effect that is not already being removed, or nullptr. Effects a pickup does not
  /// replace (the bull ride's protection) are not counted.
  static PowerUpEffect* ActiveOn(const GameObject& object);
  /// Whether a power-up picked up ends this effect (a character carries one power-up at a time). The bull
  /// ride's protection belongs to the ride, which ends it itself.
  [[nodiscard]] virtual bool EndedByAnotherPickup() const { return true; }

  /// Whether the effect's character is the player's ("Player"): only then may it change the player's lives or
  /// the whole game (its speed, the music). A computer-driven runner's effect acts on that runner alone.
  [[nodiscard]] bool OnPlayer() const;
  /// Whether the "KillPlayer" being delivered is about the effect's character: the level manager names the
  /// character it kills; a kill raised without one is the player's.
  [[nodiscard]] bool KillIsOurs() const;

 protected:
  /// Plays a record sound where the effect is through the game's sound manager, at full volume.
  void PlayRecordSound(const AudioClipRef& clip) const;
  /// The first sprite of the model, or of the character without a model.
  [[nodiscard]] SpriteRenderer* ModelSprite() const;

 private:
  Subscription gameEvents_;
};

}  // namespace dw

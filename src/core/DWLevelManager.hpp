#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "AssistOptions.hpp"
#include "EndScreenData.hpp"
#include "LevelData.hpp"
#include "LevelLetter.hpp"
#include "ObjectTrail.hpp"
#include "PowerUp.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/framework/LevelManager.hpp"

namespace dw {

/// The rules of one run in a level scene: the scrolling speed, the level's letters and their reward, the run's
/// hidden collectible, the power-up on offer, kills, lives and the endless best score at game over, and what
/// reaching the goal records. The base level manager creates the characters and counts down.
class DWLevelManager : public LevelManager {
 public:
  DASHWELL_COMPONENT(DWLevelManager)
  DASHWELL_FIELD_REFS

  /// The scene's level manager if it is a DWLevelManager, made if the scene has none; nullptr when another
  /// kind holds the slot.
  static DWLevelManager* Instance();
  /// The same without making one: nullptr when the scene has none.
  static DWLevelManager* FindInstance();

  /// The run's base speed; the scrolling speed is speed × speedFactor.
  float speed = 0.0f;
  AssetRef<LevelData> levelData;
  /// The level name, key of the player's progress record (copied from levelData when the scene wakes).
  std::string levelName;
  /// This scene is the level's endless variant.
  bool Endless = false;
  float speedFactor = 1.0f;
  /// The physics gravity of the level.
  Vector2 gravity{0.0f, -9.81f};
  AssetRef<dw::LevelLetter> LevelLetter;
  /// The first letter shown is drawn at random.
  bool startRandomLetter = false;
  /// The letter the letter pickups show now.
  int currentLetterIndex = 0;
  AudioClipRef rewardSound;
  /// Letters collected towards the current set.
  int rewardLetterIndex = 0;
  /// Reward flights (one point each) paid for a full set.
  int lettersCollectionReward = 20;
  Ref<ObjectTrail> coinTrailTemplate;
  int currentCollectableObjectIndex = 0;
  /// The collectible hidden in this run; empty when the run hides none.
  AssetRef<CollectableObject> selectedCollectableObject;
  bool asPickUpCollectableObject = false;
  AssetRef<PowerUpList> powerUpList;
  /// The power-up that power-up pickups offer now.
  int currentPowerUpIndex = 0;
  /// Kills are ignored.
  bool godMode = false;
  /// The player's assists and comfort settings for this run, read from the preferences when the level starts.
  AssistOptions assists;
  /// A "KillPlayer" listener cancelled the kill of this frame.
  bool preventNextKill = false;
  /// The level's own end-screen contents, used when nothing else chose any.
  AssetRef<EndScreenData> endScreenData;

  /// Copies the level name and chooses the run's collectible (normal mode).
  void Awake() override;
  /// Gravity, letters and the first power-up, then the base start (characters, countdown), then the speed.
  void Start() override;
  /// Accelerates and counts while the run is in progress; otherwise the speed decays towards 0.
  void Update() override;
  /// The run begins: GameInProgress and the automatic point increase.
  void LevelStart() override;

  [[nodiscard]] float SpeedFactor() const { return speedFactor; }
  /// Stores the factor and applies it to the current speed at once.
  void SetSpeedFactor(float factor);
  [[nodiscard]] float BaseSpeed() const { return speed; }
  /// The base speed, capped at MaximumSpeed; the current speed follows.
  void SetSpeed(float newSpeed) override;
  void AddSpeed(float speedAdded) override;
  void UpdateSpeedFactor();
  void ReseTemporarySpeedFactor();

  /// The picture of the current letter (empty without letters).
  [[nodiscard]] SpriteRef GetCurrentLetter() const;
  [[nodiscard]] int GetCurrentLetterIndex() const { return currentLetterIndex; }
  /// A letter pickup's flight arrived: the letters advance, and a full set starts the letter reward.
  void NextLetter();

  [[nodiscard]] const std::vector<AssetRef<CollectableObject>>& GetCollectibleList() const;
  [[nodiscard]] const AssetRef<CollectableObject>& GetCurrentCollectableObject() const {
    return selectedCollectableObject;
  }
  /// The run's collectible picture, or empty when there is none or it was already picked up.
  [[nodiscard]] SpriteRef GetCurrentCollectableObjectSprite() const;
  /// Marks the collectible as picked up and raises "CollectableObjectPickup".
  void CollectableObjectPickup();

  /// A weighted random index into `powerUps`: each whole unit of weight is one ticket; when no power-up holds a
  /// whole ticket the draw is uniform. -1 only for an empty list.
  [[nodiscard]] static int GetIndexUsingWeight(const std::vector<AssetRef<PowerUp>>& powerUps);
  [[nodiscard]] int GetCurrentPowerUpIndex() const { return currentPowerUpIndex; }
  /// The power-up on offer (empty without power-ups).
  [[nodiscard]] AssetRef<PowerUp> GetCurrentPowerUp() const;
  /// A pickup gave the power-up `index`: the next offer is drawn among the others; raises "PowerUpChange".
  void PowerUpPickUp(int index);

  /// Cancels the kill of the current frame (called by "KillPlayer" listeners). Called while a character's kill
  /// is raised, it cancels that character's kills only, so a computer-driven runner's protection never spares
  /// the player; called outside a kill, it cancels every kill of the frame.
  void PreventKill();
  /// The character whose kill the "KillPlayer" being raised is about; nullptr outside that event.
  [[nodiscard]] PlayableCharacter* CharacterBeingKilled() const { return characterBeingKilled_.Get(); }
  /// Kills the character unless god mode is on or a "KillPlayer" listener cancels it. Only the level's
  /// current characters can be killed: anything else (a thrown bike, a character already dying) is ignored
  /// and raises no event, so no life is spent and the run's status is left alone.
  void KillCharacter(PlayableCharacter& player) override;
  /// With `force`, kills a current character whatever god mode and the listeners say (and raises no event).
  virtual void KillCharacter(PlayableCharacter& player, bool force);
  Routine KillCharacterCo(Ref<PlayableCharacter> player) override;
  void AllCharactersAreDead() override;
  /// Whether this run is played with an assist: its end is marked and its points count for no record or board.
  [[nodiscard]] bool AssistedRun() const { return assists.AnyAssist(); }
  /// The goal line was reached: records the normal-mode progress and shows the goal screen.
  virtual void ReachGoal();
  /// One point of the letter reward.
  void GiveLettersReward();
  /// Opens `NewLevelName` through the loading scene, or the menu when it is empty.
  void GotoLevel(std::string_view NewLevelName, int index);
  void LevelDataInit();

  template <class V>
  void Fields(V& v) {
    LevelManager::Fields(v);
    v("levelData", levelData);
    v("Endless", Endless);
    v("gravity", gravity);
    v("LevelLetter", LevelLetter);
    v("startRandomLetter", startRandomLetter);
    v("rewardSound", rewardSound);
    v("lettersCollectionReward", lettersCollectionReward);
    v("coinTrailTemplate", coinTrailTemplate);
    v("powerUpList", powerUpList);
    v("godMode", godMode);
    v("endScreenData", endScreenData);
  }

 private:
  void ChooseCollectableObject();
  Routine LetterReward();
  [[nodiscard]] int LetterCount() const;
  [[nodiscard]] bool KillPrevented(const PlayableCharacter& player) const;
  [[nodiscard]] bool IsCurrentCharacter(const PlayableCharacter& player) const;

  Ref<PlayableCharacter> characterBeingKilled_;
  /// The characters whose kills a listener cancelled in this frame.
  std::vector<Ref<PlayableCharacter>> sparedThisFrame_;
};

}  // namespace dw

/*
 * Runs one attempt at a level from wake-up to its end. Awake takes the level's name and picks a
 * collectible the player still lacks, Start reads the assists and draws the first letter and
 * power-up, and Update drives the speed while the status is GameInProgress. Pickups advance the
 * letters, the collectible and the offer, and announce each change by an event. A kill passes
 * through an event that listeners may cancel, then a routine that settles the run once no
 * character is left. Game over and the goal write to the progress record found under levelName.
 */
#include "DWLevelManager.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "DWGameManager.hpp"
#include "GameEvents.hpp"
#include "LevelGUI.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/GUIManager.hpp"
#include "platform/framework/ManagerInstance.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Physics2D.hpp"
#include "presentation/ReducedMotion.hpp"
#include "progress/PlayerData.hpp"

namespace dw {

namespace {

constexpr float kLetterRewardDelay = 0.5f;
constexpr float kLastLifeDelay = 1.0f;
constexpr std::size_t kCollectiblesPerLevel = 6;

// A weight of 2.7 is worth 2 tickets; 0.9, a negative weight or NaN is worth none. The cap at a
// million keeps the conversion to int within range.
int WholeTickets(float weight) { return weight >= 1.0f ? static_cast<int>(std::floor(std::min(weight, 1e6f))) : 0; }

/// The weighted draw among `count` candidates whose weights `weightOf(i)` gives.
template <class WeightOf>
int DrawWeighted(std::size_t count, WeightOf weightOf) {
  if (count == 0) return -1;
  int tickets = 0;
  for (std::size_t i = 0; i < count; ++i) tickets += WholeTickets(weightOf(i));
  Random& random = Engine::Get().random();
  // Weights below one ticket each (0.5 and 0.5, or what is left once the last power-up taken is set aside)
  // still leave candidates to offer: then each is as likely as the others.
  if (tickets == 0) return random.Range(0, static_cast<int>(count));
  // Each candidate takes its tickets off the draw, and the one that brings it below zero wins.
  // Weights 2, 0.5 and 1 make 3 tickets: draws 0 and 1 pick index 0, while draw 2 falls to 0,
  // stays there at index 1 and picks index 2.
  int ticket = random.Range(0, tickets);
  for (std::size_t i = 0; i < count; ++i) {
    ticket -= WholeTickets(weightOf(i));
    if (ticket < 0) return static_cast<int>(i);
  }
  return static_cast<int>(count) - 1;
}

// An empty reference holds no ticket, yet it can still be picked by the uniform draw when no
// candidate holds one.
float WeightOf(const AssetRef<PowerUp>& powerUp) { return powerUp ? powerUp->weight : 0.0f; }

}  // namespace

DWLevelManager* DWLevelManager::Instance() { return SlotInstance<LevelManager, DWLevelManager>(); }
DWLevelManager* DWLevelManager::FindInstance() { return SlotFindInstance<LevelManager, DWLevelManager>(); }

void DWLevelManager::LevelDataInit() {
  if (levelData)
    levelName = levelData->levelName;
  else
    Log::Error(name(), ": the level manager has no level data");
}

void DWLevelManager::Awake() {
  // Must come first: ChooseCollectableObject looks up the progress record by levelName, which is
  // filled in here.
  LevelDataInit();
  LevelManager::Awake();
  if (!Endless) ChooseCollectableObject();
}

void DWLevelManager::ChooseCollectableObject() {
  selectedCollectableObject = AssetRef<CollectableObject>();
  asPickUpCollectableObject = false;
  const PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName);
  if (!record) return;  // no progress record for this level: the run hides no collectible
  const auto& collectibles = GetCollectibleList();
  const std::size_t count = collectibles.size();
  // Also covers an empty list, since any size is at least 0, so the random range and the modulo
  // below never work with a count of 0.
  if (record->collectableObjects.size() >= count) return;
  auto listed = [&](std::size_t i) {
    const std::string_view assetName = AssetFileName(collectibles[i].name());
    return std::find(record->collectableObjects.begin(), record->collectableObjects.end(), assetName) !=
           record->collectableObjects.end();
  };
  // A random starting point, then a walk to the first collectible not yet in the record. With 6
  // collectibles and a start at 4, the order is 4, 5, 0, 1, 2, 3.
  std::size_t i = static_cast<std::size_t>(Engine::Get().random().Range(0, static_cast<int>(count)));
  // At most one lap: a level that lists one collectible twice could otherwise keep the search going forever.
  for (std::size_t tried = 0; tried < count; ++tried, i = (i + 1) % count) {
    currentCollectableObjectIndex = static_cast<int>(i);
    if (!listed(i)) {
      selectedCollectableObject = collectibles[i];
      return;
    }
  }
}

void DWLevelManager::Start() {
  Physics2D::SetGravity(gravity);
  // The kill, game-over and goal code below reads this copy, so it has to be filled before play
  // begins.
  assists = AssistOptions::Current();
  GameManager::Instance().SetPaceFactor(assists.TimeFactor());
  if (assists.reduceMotion) ReduceMotion(Engine::Get().scene());
  const int letters = LetterCount();
  if (letters == 0) Log::Error(name(), ": the level has no letters");
  currentLetterIndex = startRandomLetter && letters > 0 ? Engine::Get().random().Range(0, letters) : 0;
  rewardLetterIndex = 0;
  if (!powerUpList || powerUpList->powerUps.empty()) {
    Log::Error(name(), ": the level has no power-ups to offer");
    currentPowerUpIndex = 0;
  } else {
    currentPowerUpIndex = GetIndexUsingWeight(powerUpList->powerUps);
  }
  LevelManager::Start();
  // Comes after the base start, so the run sets off at InitialSpeed, capped at MaximumSpeed,
  // whatever speed was left before.
  SetSpeed(InitialSpeed);
}

void DWLevelManager::LevelStart() {
  GameManager& game = GameManager::Instance();
  game.SetStatus(GameStatus::GameInProgress);
  game.AutoIncrementScore = true;
}

void DWLevelManager::Update() {
  // A cancelled kill holds only until the next Update; without this reset one PreventKill would go
  // on protecting characters in later frames.
  preventNextKill = false;
  sparedThisFrame_.clear();
  GameManager& game = GameManager::Instance();
  const float dt = Time::DeltaTime();
  if (game.Status() == GameStatus::GameInProgress) {
    savedPoints = game.Points();
    runStartTime = std::chrono::system_clock::now();
    if (speed < MaximumSpeed) speed += SpeedAcceleration * dt;
    HandleSpeedFactor();
    RunningTime += dt;
  } else {
    // Outside a run the speed falls at four times the acceleration: from 10, with an acceleration
    // of 0.5 and a 0.1 s frame, it drops to 9.8. The upper bound is never below 0, which
    // std::clamp needs, and it turns a negative speed into 0.
    const float previous = std::max(speed, 0.0f);
    speed = std::clamp(speed - 4.0f * SpeedAcceleration * dt, 0.0f, previous);
  }
  // Recomputed every frame, so code that writes speed or speedFactor directly sees the scrolling
  // speed follow at the next Update.
  Speed = speed * speedFactor;
}

void DWLevelManager::SetSpeedFactor(float factor) {
  speedFactor = factor;
  Speed = speed * speedFactor;
}

void DWLevelManager::SetSpeed(float newSpeed) {
  speed = std::min(MaximumSpeed, newSpeed);
  Speed = speed * speedFactor;
}

void DWLevelManager::AddSpeed(float speedAdded) { SetSpeed(speed + speedAdded); }
void DWLevelManager::UpdateSpeedFactor() { Speed = speed * speedFactor; }
void DWLevelManager::ReseTemporarySpeedFactor() { temporarySpeedFactorRemainingTime = 0.0f; }

int DWLevelManager::LetterCount() const { return LevelLetter ? static_cast<int>(LevelLetter->letterList.size()) : 0; }

SpriteRef DWLevelManager::GetCurrentLetter() const {
  const int count = LetterCount();
  if (currentLetterIndex < 0 || currentLetterIndex >= count) return SpriteRef();
  return LevelLetter->letterList[static_cast<std::size_t>(currentLetterIndex)];
}

void DWLevelManager::NextLetter() {
  const int count = LetterCount();
  if (count == 0) return;
  currentLetterIndex = (currentLetterIndex + 1) % count;
  // Counts pickups separately from the letter shown, so a random first letter does not shorten the
  // set. With 5 letters starting at index 3, the index goes 4, 0, 1, 2, 3 and the fifth pickup
  // completes the set.
  rewardLetterIndex += 1;
  RaiseGameEvent(events::kLetterChange);
  // The test is for equality, so a letter collected during the reward's delay takes the count past
  // the set and starts no second reward.
  if (rewardLetterIndex == count) StartRoutine("LetterReward", LetterReward());
}

Routine DWLevelManager::LetterReward() {
  co_await WaitSeconds{kLetterRewardDelay};
  rewardLetterIndex = 0;
  SoundManager::Instance().PlaySound(rewardSound.Get(), transform().position(), false, -1.0f);
  LevelGUI* gui = LevelGUI::FindInstance();
  if (gui) gui->LetterSetup();
  ObjectTrail* trail = coinTrailTemplate.Get();
  if (!trail) {
    Log::Error(name(), ": no coin trail template; the letter reward is paid at once");
    // Pays the same total as the flights would, one point per call.
    for (int i = 0; i < lettersCollectionReward; ++i) GiveLettersReward();
    co_return;
  }
  GameObject* letters = gui ? gui->LettersContainer() : nullptr;
  GameObject* score = gui ? gui->ScoreGameView() : nullptr;
  const Vector2 from = letters ? letters->transform().position().xy() : Vector2();
  // The flights end at the score view's first child if it has one, otherwise at the view itself.
  // Without a score view they end where they began.
  Vector2 to = from;
  if (score)
    to = score->transform().childCount() > 0 ? score->transform().GetChild(0)->position().xy()
                                             : score->transform().position().xy();
  // Flights land later, when the level manager may be gone; each callback resolves this reference
  // and pays nothing if it is empty.
  const Ref<DWLevelManager> self(*this);
  for (int i = 0; i < lettersCollectionReward; ++i) {
    GameObject& flight = Instantiate(trail->gameObject(), trail->transform().parent());
    flight.SetActive(true);
    if (auto* copy = flight.GetComponent<ObjectTrail>()) {
      copy->MoveFromUIPosition(from, to, [self] {
        if (DWLevelManager* level = self.Get()) level->GiveLettersReward();
      });
    }
  }
}

void DWLevelManager::GiveLettersReward() { GameManager::Instance().AddPoints(1.0f); }

const std::vector<AssetRef<CollectableObject>>& DWLevelManager::GetCollectibleList() const {
  // Static because the function returns a reference, which must stay valid after the call when
  // there is no level data.
  static const std::vector<AssetRef<CollectableObject>> kNone;
  return levelData ? levelData->collectableObjects : kNone;
}

SpriteRef DWLevelManager::GetCurrentCollectableObjectSprite() const {
  if (!selectedCollectableObject || asPickUpCollectableObject) return SpriteRef();
  return selectedCollectableObject->sprite;
}

void DWLevelManager::CollectableObjectPickup() {
  asPickUpCollectableObject = true;
  RaiseGameEvent(events::kCollectableObjectPickup);
}

int DWLevelManager::GetIndexUsingWeight(const std::vector<AssetRef<PowerUp>>& powerUps) {
  return DrawWeighted(powerUps.size(), [&](std::size_t i) { return WeightOf(powerUps[i]); });
}

AssetRef<PowerUp> DWLevelManager::GetCurrentPowerUp() const {
  if (!powerUpList || currentPowerUpIndex < 0 || currentPowerUpIndex >= static_cast<int>(powerUpList->powerUps.size()))
    return AssetRef<PowerUp>();
  return powerUpList->powerUps[static_cast<std::size_t>(currentPowerUpIndex)];
}

void DWLevelManager::PowerUpPickUp(int index) {
  if (!powerUpList || powerUpList->powerUps.empty()) return;
  const auto& all = powerUpList->powerUps;
  const std::size_t count = all.size();
  // The power-up just taken sits out the draw, so the next offer is another one whenever there is another.
  const bool setAside = count >= 2 && index >= 0 && static_cast<std::size_t>(index) < count;
  const std::size_t skipped = setAside ? static_cast<std::size_t>(index) : count;
  // Maps an index of the shortened draw back to the full list by stepping over the skipped entry.
  // With 4 power-ups and index 1 taken, draws 0, 1, 2 become 0, 2, 3. When nothing is set aside,
  // skipped equals count and indices pass unchanged.
  auto fullIndex = [&](std::size_t i) { return i < skipped ? i : i + 1; };
  const int chosen =
      DrawWeighted(setAside ? count - 1 : count, [&](std::size_t i) { return WeightOf(all[fullIndex(i)]); });
  currentPowerUpIndex = static_cast<int>(fullIndex(static_cast<std::size_t>(chosen)));
  RaiseGameEvent(events::kPowerUpChange);
}

void DWLevelManager::KillCharacter(PlayableCharacter& player) {
  if (godMode || assists.noDeaths || !IsCurrentCharacter(player)) return;
  // Saved and put back around the event, so a kill raised by a listener inside another kill does
  // not make the outer one lose track of its character.
  const Ref<PlayableCharacter> earlier = characterBeingKilled_;
  characterBeingKilled_ = Ref<PlayableCharacter>(player);
  RaiseGameEvent(events::kKillPlayer);
  characterBeingKilled_ = earlier;
  // Asked only after the event, because listeners answer by calling PreventKill while it is being
  // raised.
  if (!KillPrevented(player)) LevelManager::KillCharacter(player);
}

void DWLevelManager::PreventKill() {
  preventNextKill = true;
  if (characterBeingKilled_) sparedThisFrame_.push_back(characterBeingKilled_);
}

bool DWLevelManager::IsCurrentCharacter(const PlayableCharacter& player) const {
  for (const Ref<PlayableCharacter>& character : currentPlayableCharacters)
    if (character.Get() == &player) return true;
  return false;
}

bool DWLevelManager::KillPrevented(const PlayableCharacter& player) const {
  if (!preventNextKill) return false;
  // A cancellation made outside any kill covers the frame's kills, whoever they are about.
  if (sparedThisFrame_.empty()) return true;
  for (const Ref<PlayableCharacter>& spared : sparedThisFrame_)
    if (spared.Get() == &player) return true;
  return false;
}

void DWLevelManager::KillCharacter(PlayableCharacter& player, bool force) {
  if (!IsCurrentCharacter(player)) return;
  if (force)
    LevelManager::KillCharacter(player);
  else
    KillCharacter(player);
}

Routine DWLevelManager::KillCharacterCo(Ref<PlayableCharacter> player) {
  auto& list = currentPlayableCharacters;
  const auto it = std::find(list.begin(), list.end(), player);
  // A character already killed (two hazards in one frame) has no second life to lose.
  if (it == list.end()) co_return;
  // Removed before Die and before the wait, so a further kill of the same character in the
  // meantime finds it gone.
  list.erase(it);
  // Only the kill that took the last character settles the run: two characters dying within the last
  // life's second must not end it twice.
  const bool lastCharacter = list.empty();
  if (PlayableCharacter* character = player.Get()) character->Die();
  GameManager::Instance().SetStatus(GameStatus::LifeLost);
  if (GameManager::Instance().CurrentLives() == 1) co_await WaitSeconds{kLastLifeDelay};
  // The list is checked again because it may have gained characters during the wait.
  if (lastCharacter && currentPlayableCharacters.empty()) AllCharactersAreDead();
}

void DWLevelManager::AllCharactersAreDead() {
  GameManager& game = GameManager::Instance();
  game.SetStatus(GameStatus::LifeLost);
  RaiseGameEvent(events::kLifeLost);
  runStartTime = std::chrono::system_clock::now();
  // Without deaths only a fall out of the level gets here, and it costs no life: the runner starts again.
  if (!assists.noDeaths) game.LoseLives(1);
  // With lives left the level restarts here, and no record, end screen or game-over event follows.
  if (game.CurrentLives() > 0) {
    ResetLevel();
    return;
  }
  if (Endless && !AssistedRun()) {
    const int score = RecordedPoints(game.Points());
    if (PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName)) {
      // The best score only ever rises here, while the target flag below is set by reaching the
      // target exactly or passing it, and is not cleared.
      if (record->maxScoreEndless < score) record->maxScoreEndless = score;
      if (levelData && score >= levelData->endlessScoreToBeat && !record->hasBeatedTragetScore)
        record->hasBeatedTragetScore = true;
      PlayerData::SetPlayerLevelData(*record);
    }
  }
  // The level's own contents go in before the screen is shown, and only if none were chosen.
  if (LevelGUI* gui = LevelGUI::FindInstance(); gui && !gui->GetEndScreenData()) gui->SetEndScreen(endScreenData);
  if (GUIManager* gui = GUIManager::FindInstance()) gui->SetGameOverScreen(true);
  // Time stops first: stopping it saves the status and reads Paused, and a finished run must read GameOver,
  // which is what the end screen and the restart by the main action look for.
  if (DWGameManager* dwGame = DWGameManager::Instance())
    dwGame->PauseWithOutEvent();
  else
    game.SetTimeScale(0.0f);
  game.SetStatus(GameStatus::GameOver);
  RaiseGameEvent(events::kGameOver);
}

void DWLevelManager::ReachGoal() {
  GameManager& game = GameManager::Instance();
  if (PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName)) {
    if (!Endless && AssistedRun()) {
      // An assisted finish opens the way on like any finish, and the record says how it was earned; its
      // points, its collectible and the achievement wait for a plain run.
      if (!record->hasPassedFinishLine) record->finishedWithAssist = true;
      record->hasPassedFinishLine = true;
    } else if (!Endless) {
      const int points = RecordedPoints(game.Points());
      if (record->maxScoreNormal < points) record->maxScoreNormal = points;
      if (asPickUpCollectableObject && selectedCollectableObject) {
        // Stored under the same asset file name that ChooseCollectableObject compares, so a
        // collected item is left out of later runs.
        const std::string assetName(AssetFileName(selectedCollectableObject.name()));
        auto& names = record->collectableObjects;
        if (std::find(names.begin(), names.end(), assetName) == names.end()) names.push_back(assetName);
        if (names.size() == kCollectiblesPerLevel && !record->hasPickUpAllCollectible)
          record->hasPickUpAllCollectible = true;
      }
      record->hasPassedFinishLine = true;
      // A plain finish clears the assisted mark, and a later assisted one cannot bring it back,
      // since the branch above sets it only while hasPassedFinishLine is false.
      record->finishedWithAssist = false;
    }
    PlayerData::SetPlayerLevelData(*record);
  }
  if (LevelGUI* gui = LevelGUI::FindInstance()) gui->SetGoalReachedScreen(true);
  game.SetStatus(GameStatus::GoalReached);
  RaiseGameEvent(events::kGoalReached);
  // Die is called directly instead of through KillCharacter, so reaching the goal raises no
  // "KillPlayer" and takes no life here.
  if (!currentPlayableCharacters.empty())
    if (PlayableCharacter* first = currentPlayableCharacters.front().Get()) first->Die();
}

void DWLevelManager::GotoLevel(std::string_view NewLevelName, int index) {
  // The menu is opened with index -1; the caller's index counts only when a level is named.
  if (NewLevelName.empty())
    LoadThroughLoadingScene("Menu", -1);
  else
    LoadThroughLoadingScene(std::string(NewLevelName), index);
}

}  // namespace dw

// The end screens of DWGUIManager: game over (normal and endless), the goal, the achievement overlay and the
// end-screen contents (the level's collectibles among them).
#include "DWGUIManager.hpp"
#include "GuiViews.hpp"
#include "NextLevelGate.hpp"
#include "core/AssistOptions.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/GameServicesView.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "presentation/FauxFixeAnimation.hpp"
#include "progress/PlayerData.hpp"
#include "widgets/MenuFocus.hpp"

namespace dw {

namespace {

/// The picture of child `i` of a collectible row: the child's own image, else the first one below it.
ui::Image* RowImage(const GameObject& row, std::size_t i) {
  // A row may have fewer children than the level has collectibles: with four children, index 4
  // gives null and the caller leaves that picture out.
  if (i >= row.transform().childCount()) return nullptr;
  return row.transform().GetChild(i)->gameObject().GetComponentInChildren<ui::Image>(true);
}

// Without a localization table the answer is English, so the end-screen pictures can still be
// chosen.
AvailableLanguage CurrentLanguage() {
  LocalizationTable* table = LocalizationTable::Find();
  return table ? table->currentLanguage() : AvailableLanguage::English;
}

/// The achievement was accepted: the level's record keeps it, so it is never submitted again.
void RecordAchievementUnlocked(const std::string& levelName) {
  PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName);
  if (!record) return;
  record->hasUnlockAchivement = true;
  // The pointer leads into PlayerData's own list, so the flag is already set there; this call is
  // what writes the list to storage.
  PlayerData::SetPlayerLevelData(*record);
  Log::Info(PlayerData::Display());
}

/// Whether the run that ends was played with an assist: then it is marked and counts for no record or board.
bool AssistedRun() {
  const DWLevelManager* level = DWLevelManager::FindInstance();
  return level && level->AssistedRun();
}

}  // namespace

void DWGUIManager::SetGameOverScreen(bool state) {
  const PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName);
  DWLevelManager* level = DWLevelManager::Instance();
  const float points = GameManager::Instance().Points();
  if (level && level->Endless && UsesStandAlonePanels()) {
    SetStandAloneWinScreen(state);
    return;
  }
  if (level && level->Endless) {
    SetText(gameOverEndlessScore, scoreTranslateText.ToString() + "  " + std::to_string(RecordedPoints(points)));
    if (AssistedRun())
      SetText(gameOverEndlessBestScore, AssistOptions::MarkText());
    else
      SetText(gameOverEndlessBestScore,
              bestScoreTranslateText.ToString() + "  " + std::to_string(record ? record->maxScoreEndless : 0));
    Show(gameOverEndlessView, state);
    Show(achivementScreen, false);
    Focus(gameOverEndlessView);
    SetBackButton("BackToMenu", [this] { BackToMenu(); });
    if (AssistedRun()) return;
    if (level->levelData) {
      const std::string leaderboard(EnumToName(level->levelData->leaderboardName));
      if (GameObject* display = gameServicesDisplay.Get())
        if (auto* view = display->GetComponent<GameServicesView>()) view->SetLeaderboard(leaderboard);
      GameServices::Instance().SubmitScore(leaderboard, RecordedPoints(points));
    }
    if (record) CheckAchievement(*record);
    return;
  }
  // Shown before it is filled: the screen's texts take the current language when they first appear, and the
  // caption from the end-screen data must come after that.
  Show(gameOverNormalView, state);
  Focus(gameOverNormalView);
  LoadEndScreenData(gameOverNormalText.Get(), gameOverNormalImage.Get());
  const std::string score = std::to_string(RecordedPoints(points));
  SetText(gameOverNormalScore, AssistedRun() ? score + "  " + AssistOptions::MarkText() : score);
  SetBackButton("BackToMenu", [this] { BackToMenu(); });
}

void DWGUIManager::SetGoalReachedScreen(bool state) {
  const PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName);
  DWLevelManager* level = DWLevelManager::Instance();
  const std::string next = level && level->levelData ? level->levelData->NextLevel : std::string();
  const bool offered = NextLevelButtonShown(next, startDate, endDate, currentTime());
  if (LevelSelector* button = levelSelector.Get()) {
    button->LevelName = next;
    // By its name: the button's own index (the menu's, by default) would open that scene instead.
    button->indexLevel = -1;
    button->gameObject().SetActive(offered);
  }
  UpdateCollectibles();
  if (AssistedRun())
    SetText(bestScoreText, AssistOptions::MarkText());
  else
    SetText(bestScoreText,
            bestScoreTranslateText.ToString() + " : " + std::to_string(record ? record->maxScoreNormal : 0));
  SetText(scoreText, std::to_string(RecordedPoints(GameManager::Instance().Points())));
  Show(winScreen, state);
  Show(achivementScreen, false);
  Focus(winScreen);
  SetBackButton("BackToMenu", [this] { BackToMenu(); });
  if (record && !AssistedRun()) CheckAchievement(*record);
}

void DWGUIManager::CheckAchievement(const PlayerLevelData& record) {
  if (!record.hasPassedFinishLine || record.finishedWithAssist || !record.hasPickUpAllCollectible ||
      !record.hasBeatedTragetScore || record.hasUnlockAchivement)
    return;
  DWLevelManager* level = DWLevelManager::Instance();
  if (!level || !level->levelData) {
    Log::Error(name(), ": the level has no data, so its achievement cannot be named");
    return;
  }
  // The flag is only set once the services accept: a refused submission is tried again by the next
  // qualifying end screen instead of being lost for good.
  const Ref<DWGUIManager> self(*this);
  const std::string levelKey = levelName;
  GameServices::Instance().UnlockAchievement(EnumToName(level->levelData->achievementName),
                                             [self, levelKey](bool success, const std::string& error) {
                                               if (DWGUIManager* gui = self.Get())
                                                 gui->SubmitComplete(success, error);
                                               else if (success)
                                                 RecordAchievementUnlocked(levelKey);
                                             });
  UpdateCollectibles();
  Show(achivementScreen, true);
  // The overlay covers the end screen: a Return must close it, not press the button beneath.
  Focus(achivementScreen);
  SetBackButton("BackToWinScreen", [this] { BackToWinScreen(); });
}

void DWGUIManager::SubmitComplete(bool success, const std::string& error) {
  if (!success) {
    Log::Error("Achievement failed to submit: ", error);
    return;
  }
  Log::Info("Achivement succes");
  RecordAchievementUnlocked(levelName);
}

void DWGUIManager::InitCollectibles() {
  if (Animator* badge = collectibleAnimator.Get()) badge->gameObject().SetActive(false);
  DWLevelManager* level = DWLevelManager::Instance();
  if (ui::Image* picture = collectibleImage.Get()) {
    const SpriteRef sprite = level ? level->GetCurrentCollectableObjectSprite() : SpriteRef();
    picture->sprite = sprite.Get();
  }
  if (!level) return;
  levelName = level->levelName;
  collectableObjects = level->GetCollectibleList();
  playerCollectableObjects.clear();
  if (const PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName))
    playerCollectableObjects = record->collectableObjects;
}

// Index i joins the level's collectible with child i of both rows, so the rows' children must
// follow the order of collectableObjects. An unset collectible keeps its place: with slot 1 empty,
// slot 2 still fills child 2.
void DWGUIManager::UpdateCollectibles() {
  // When no record is found, the list from the previous call stays in use.
  if (const PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName))
    playerCollectableObjects = record->collectableObjects;
  GameObject* row = collectiblesGUI.Get();
  GameObject* overlayRow = achivementCollectibleGUI.Get();
  for (std::size_t i = 0; i < collectableObjects.size(); ++i) {
    const AssetRef<CollectableObject>& collectible = collectableObjects[i];
    if (!collectible) continue;
    // Matching goes by asset file name, so the record must hold its collectibles in that form.
    const std::string_view assetName = AssetFileName(collectible.name());
    bool found = false;
    for (const std::string& collected : playerCollectableObjects) found = found || collected == assetName;
    if (ui::Image* image = row ? RowImage(*row, i) : nullptr) {
      image->sprite = collectible->sprite.Get();
      image->color = found ? Color::White() : collectibleDisabledColor;
    }
    // Only the sprite is set: CheckAchievement shows the overlay only when all collectibles are
    // recorded as picked up, so no disabled colour is needed.
    if (ui::Image* image = overlayRow ? RowImage(*overlayRow, i) : nullptr) image->sprite = collectible->sprite.Get();
  }
}

// Picks a random caption and gathers the picture's frames for the current language. Either pointer
// may be null, which skips that part; without end-screen data both keep what they show.
void DWGUIManager::LoadEndScreenData(ui::Text* text, ui::Image* image) {
  if (!endScreenData) return;
  const EndScreenData& data = *endScreenData;
  if (text && !data.translatedText.empty()) {
    // The pick is used directly as an index, which relies on Range leaving out its upper bound:
    // three captions give 0, 1 or 2.
    const int pick = Engine::Get().random().Range(0, static_cast<int>(data.translatedText.size()));
    const std::string caption = data.translatedText[static_cast<std::size_t>(pick)].ToString();
    Log::Info(caption);
    text->text = caption;
  }
  if (!image) return;
  const AvailableLanguage language = CurrentLanguage();
  std::vector<SpriteRef> frames;
  // Entries without a sprite for the language are left out and the others keep their order, so
  // five entries with one lacking give four frames.
  for (const AssetRef<TranslatedSprite>& localized : data.imageLocalizers)
    if (localized)
      if (const SpriteRef* frame = localized->GetSprite(language)) frames.push_back(*frame);
  // Set directly so that an image without a FauxFixeAnimation still gets a picture. With no frames
  // the image keeps its sprite, while the animation receives the empty list.
  if (!frames.empty()) image->sprite = frames.front().Get();
  if (auto* animation = image->gameObject().GetComponent<FauxFixeAnimation>()) animation->sprites = frames;
}

// EndScreenSound calls this when its screen is enabled, so endScreenData has to be set before the
// screen is shown for the right sound to play.
void DWGUIManager::playEndScreenSound() {
  if (!endScreenData || endScreenData->sound.empty()) return;
  SoundManager::Instance().PlaySound(endScreenData->sound.Get(), Vector3(), false, -1.0f);
}

}  // namespace dw

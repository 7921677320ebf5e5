/*
 * Runs the kiosk's start screen for one level: setName chooses it, InitStartLevelGui gathers its
 * records and sets up the character, and OnEnable writes the score and the level's label. That is
 * also the order the calls need, since the label comes from what InitStartLevelGui found.
 * StartLevel then loads the endless scene, while the leaderboard opens and closes on top of the
 * screen.
 */
#include "StartLevelGuiStandAloneManager.hpp"

#include "core/LevelData.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "progress/LeaderBoard.hpp"
#include "progress/PlayerData.hpp"
#include "widgets/MenuFocus.hpp"
#include "widgets/MenuSound.hpp"

namespace dw {

void StartLevelGuiStandAloneManager::DeclareMessages() {
  DefineMessage("StartLevel", &StartLevelGuiStandAloneManager::StartLevel);
  DefineMessage("ShowLeadeBoard", &StartLevelGuiStandAloneManager::ShowLeadeBoard);
  DefineMessage("QuitLeadeBoard", &StartLevelGuiStandAloneManager::QuitLeadeBoard);
  DefineMessage("QuitStartLevelView", &StartLevelGuiStandAloneManager::QuitStartLevelView);
}

// Only stores the name; the character and label follow with the next InitStartLevelGui.
void StartLevelGuiStandAloneManager::setName(const std::string& name) { levelName = name; }

void StartLevelGuiStandAloneManager::InitStartLevelGui() {
  if (const PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName)) levelData = *record;
  // Emptied first, so a level without an entry does not keep the collectables of the one before.
  collectableObjects.clear();
  // Entries are looked up with a suffix: "LevelCity" is found as "LevelCityData".
  if (const AssetRef<CollectibleLevelList> levels = Resources::Load<CollectibleLevelList>("CollectibleLevelList"))
    if (const LevelData* level = levels->Find(levelName + "Data")) collectableObjects = level->collectableObjects;
  bool presented = false;
  if (const LevelStartDataList* starts = levelStartDataList.Get()) {
    for (const LevelStartData& record : starts->levelStartDatas) {
      // The first record with this name wins; the loop stops after it.
      if (record.levelName != levelName) continue;
      if (Animator* runner = characterAnimatorControllerNormal.Get())
        runner->SetController(record.characterAnimatorController.Get());
      displayLevelName = record.levelNameText;
      // An empty bike controller means the level is played without a bike, and the character's
      // "Bike" child is hidden. It is switched both ways because the screen is reused from level
      // to level.
      const bool bike = !record.bikeAnimatorController.empty();
      if (bike)
        if (Animator* animator = bikeAnimatorControllerNormal.Get())
          animator->SetController(record.bikeAnimatorController.Get());
      if (GameObject* character = characterNormal.Get())
        if (Transform* child = character->transform().Find("Bike")) child->gameObject().SetActive(bike);
      presented = true;
      break;
    }
  }
  if (!presented) Log::Warning("kiosk start screen: no start record for ", levelName);
  // Closes a leaderboard left open from an earlier visit.
  QuitLeadeBoard();
}

void StartLevelGuiStandAloneManager::OnEnable() {
  // Noted before the early return, so StartLevel can compare against the latest showing in every
  // case.
  shownFrame_ = Time::FrameCount();
  if (levelName.empty()) return;
  // Read again on each showing, to pick up a score made since InitStartLevelGui.
  if (const PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName)) levelData = *record;
  // The stand only plays endless runs: its best normal score would always read 0.
  UpdateScoreText(levelData.maxScoreEndless, scoreTextNormal.Get());
  UpdateWordlLabel();
}

bool StartLevelGuiStandAloneManager::leaderBoardShown() const {
  const GameObject* board = leaderBoard.Get();
  return board && board->activeFlag();
}

void StartLevelGuiStandAloneManager::UpdateScoreText(int score, ui::Text* text) {
  // A caption of "Best" and a score of 1200 read "Best 1200".
  if (text) text->text = bestScoreText.ToString() + " " + std::to_string(score);
}

void StartLevelGuiStandAloneManager::UpdateWordlLabel() {
  if (ui::Text* label = worldLabelNormal.Get()) label->text = displayLevelName.ToString();
}

void StartLevelGuiStandAloneManager::StartLevel() {
  if (levelName.empty()) {
    Log::Warning("kiosk start screen: no level to start");
    return;
  }
  // The press that opened the screen is not a press of its start button.
  if (Time::FrameCount() == shownFrame_) return;
  PlayMenuSound(selectSound, transform().position());
  LoadThroughLoadingScene(levelName + "Endless", -1);
}

void StartLevelGuiStandAloneManager::ShowLeadeBoard() {
  PlayMenuSound(selectSound, transform().position());
  GameObject* board = leaderBoard.Get();
  if (!board) return;
  // The board receives its level before it is activated, so it does not appear with another
  // level's scores.
  if (auto* view = board->GetComponentInChildren<LeaderBoard>(true)) view->InitLeaderBoard(levelName);
  board->SetActive(true);
  FocusFirstControl(*board);
}

void StartLevelGuiStandAloneManager::QuitLeadeBoard() {
  GameObject* board = leaderBoard.Get();
  if (!board) return;
  // InitStartLevelGui also calls this with the board closed; the focus returns to the screen only
  // if a board was really showing.
  const bool wasShown = board->activeFlag();
  board->SetActive(false);
  if (wasShown) FocusFirstControl(gameObject());
}

void StartLevelGuiStandAloneManager::QuitStartLevelView() {
  if (MenuGuiManager* menu = guiManager.Get())
    menu->BackToMapView();
  else
    Log::Warning("kiosk start screen: no menu manager to go back to the level list");
}

}  // namespace dw

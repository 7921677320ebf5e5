/*
 * Fills a level panel from two sources: the player's progress and the level's own record.
 * InitLevelFrame copies both into members when the panel awakes, and the update methods draw from
 * those copies each time it is enabled. Enabling therefore does not read the progress store again;
 * InitLevelFrame has to run for newer progress to show.
 */
#include "LevelFrame.hpp"

#include "CollectibleIcons.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "progress/PlayerData.hpp"

namespace dw {

namespace {
constexpr const char* kObjectiveTextName = "GroupText";
constexpr float kDoneTextOpacity = 0.5f;
}  // namespace

void LevelFrame::Awake() { InitLevelFrame(); }

void LevelFrame::OnEnable() {
  UpdateCollectibles();
  UpdateObjectifs();
  UpdateTitle();
}

void LevelFrame::InitLevelFrame() {
  if (const PlayerLevelData* record = PlayerData::GetPlayerLevelData(LevelName)) playerlevelData = *record;
  // Copied before the early returns below, so the found names are there even when the level record
  // is not usable.
  playerCollectableObjects = playerlevelData.collectableObjects;
  const LevelData* level = levelData.Get();
  if (!level) return;
  // For LevelName "LevelCity" the asset must be named "LevelCityData"; this keeps a panel from
  // showing another level's collectibles.
  if (AssetFileName(levelData.name()) != LevelName + "Data") {
    Log::Warning("level frame: '", levelData.name(), "' is not the record of ", LevelName, "; no collectibles shown");
    return;
  }
  if (level->collectableObjects.empty()) return;
  collectableObjects = level->collectableObjects;
  scoreToBeat = std::to_string(level->endlessScoreToBeat);
}

void LevelFrame::UpdateCollectibles() {
  ShowCollectibles(collectiblesGUI.Get(), collectableObjects, playerCollectableObjects, collectibleDisabledColor);
}

void LevelFrame::UpdateObjectifs() {
  ObjectifHasBeenCompleted(Objectif1.Get(), playerlevelData.hasPassedFinishLine);
  ObjectifHasBeenCompleted(Objectif2.Get(), playerlevelData.hasPickUpAllCollectible);
  ObjectifHasBeenCompleted(Objectif3.Get(), playerlevelData.hasBeatedTragetScore);
  ObjectifHasBeenCompleted(ObjectifAll.Get(), playerlevelData.hasUnlockAchivement);
  if (ui::Text* label = Objectif3Text.Get()) label->text = Objectif3TranslatedText.ToString() + " " + scoreToBeat;
}

void LevelFrame::UpdateTitle() {
  if (ui::Text* title = titleText.Get()) title->text = translatedTitleText.ToString();
}

void LevelFrame::ObjectifHasBeenCompleted(GameObject* objective, bool done) {
  if (!objective) return;
  const std::vector<ui::CanvasGroup*> groups = objective->GetComponentsInChildren<ui::CanvasGroup>(true);
  // Both groups are indexed below, so fewer than two would read past the end. Groups after the
  // second are left untouched.
  if (groups.size() < 2) {
    Log::Warning("level frame: the objective '", objective->name, "' needs a text group and a mark group");
    return;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    // The name tells text from mark, so the two may come in either order under the objective.
    const bool isText = groups[i]->gameObject().name == kObjectiveTextName;
    groups[i]->alpha = isText ? (done ? kDoneTextOpacity : 1.0f) : (done ? 1.0f : 0.0f);
  }
}

}  // namespace dw

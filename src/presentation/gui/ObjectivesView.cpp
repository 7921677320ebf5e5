/*
 * Sets four met-or-unmet marks and the target score from the current level and its progress record
 * whenever the object is enabled. Nothing follows the record while the screen stays open; a later
 * change needs another Refresh.
 */
#include "ObjectivesView.hpp"

#include <string>

#include "core/DWLevelManager.hpp"
#include "progress/PlayerData.hpp"

namespace dw {

void ObjectivesView::OnEnable() { Refresh(); }

void ObjectivesView::Refresh() {
  DWLevelManager* level = DWLevelManager::Instance();
  if (!level) return;
  const PlayerLevelData* record = PlayerData::GetPlayerLevelData(level->levelName);
  auto mark = [&](const Ref<ui::Image>& image, bool met) {
    if (ui::Image* picture = image.Get()) picture->sprite = (met ? metSprite : unmetSprite).Get();
  };
  // A null record, which PlayerData returns for a level name it does not accept, leaves all four
  // marks unmet.
  mark(finishMark, record && record->hasPassedFinishLine);
  mark(collectiblesMark, record && record->hasPickUpAllCollectible);
  mark(scoreMark, record && record->hasBeatedTragetScore);
  mark(achievementMark, record && record->hasUnlockAchivement);
  if (ui::Text* target = scoreToBeat.Get(); target && level->levelData)
    target->text = std::to_string(level->levelData->endlessScoreToBeat);
}

}  // namespace dw

/*
 * When the component starts, it takes the save store's pending problem, spawns the pop-up and
 * points its localized text at the matching message. A missing store, problem or pop-up ends the
 * work silently.
 */
#include "SaveProblemNotice.hpp"

#include "localization/Text2DLocalizer.hpp"
#include "menus/map/PopUpSpawn.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SaveStore.hpp"
#include "widgets/PopUp.hpp"

namespace dw {

// The order of the tests is the ranking: with both databaseReplaced and saveFailed set, the player
// reads the Replaced message. With none of the three flags set, the result is Unreadable.
LocalizedTextKey SaveProblemNotice::MessageFor(const SaveProblem& problem) {
  if (problem.notSaving) return LocalizedTextKey::SaveProblem_NotSaving;
  if (problem.databaseReplaced) return LocalizedTextKey::SaveProblem_Replaced;
  if (problem.saveFailed) return LocalizedTextKey::SaveProblem_SaveFailed;
  return LocalizedTextKey::SaveProblem_Unreadable;
}

void SaveProblemNotice::Start() {
  SaveStore* saves = Services::Find<SaveStore>();
  if (!saves) return;
  const std::optional<SaveProblem> problem = saves->TakeProblem();
  if (!problem) return;
  GameObject* shown = SpawnPopUp(popUp, transform());
  if (!shown) return;
  PopUp* box = shown->GetComponent<PopUp>();
  Text2DLocalizer* message = box && box->text ? box->text->gameObject().GetComponent<Text2DLocalizer>() : nullptr;
  if (!message) {
    Log::Warning("menu: the pop-up '", popUp.name(), "' has no localized text for the save problem");
    return;
  }
  // Key and key name change together so they name the same message, and both before the refresh.
  message->translation.key = MessageFor(*problem);
  message->translation.keyName = std::string(EnumToName(message->translation.key));
  message->UpdateUI();
}

}  // namespace dw

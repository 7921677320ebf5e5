/*
 * Shows a leaderboard entry's key and score in a pop-up spawned under the content object, on a
 * message or a direct call.
 */
#include "AdminLeaderboardEntry.hpp"

#include "menus/map/PopUpSpawn.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

void AdminLeaderboardEntry::DeclareMessages() {
  // The message drops the returned pop-up; direct callers get it, or null on failure.
  DefineMessage("DisplayAllData", [this] { DisplayAllData(); });
}

GameObject* AdminLeaderboardEntry::DisplayAllData() {
  Log::Info("DisplayAllData");
  GameObject* parent = ContentTransform.Get();
  if (!parent) {
    Log::Error(name(), ": no place for the entry's details (ContentTransform)");
    return nullptr;
  }
  GameObject* popUp = SpawnPopUp(DisplayPopUp, parent->transform());
  if (!popUp) return nullptr;
  const std::string details = dataKey.ToString() + "\nScore : " + std::to_string(score);
  // Matches by exact object name, so renaming "Text" in the pop-up leaves the details out, while
  // other labels keep their wording.
  for (ui::Text* text : popUp->GetComponentsInChildren<ui::Text>(true))
    if (text->gameObject().name == "Text") text->text = details;
  return popUp;
}

}  // namespace dw

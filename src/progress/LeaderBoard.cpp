/*
 * Fills the leaderboard screen from the boards held by LeaderBoardData. InitLeaderBoard handles
 * the rows and the empty state, AddPlayerEntry the player's own line; views left unset are
 * skipped.
 */
#include "LeaderBoard.hpp"

#include <algorithm>

#include "LeaderBoardData.hpp"
#include "platform/engine/GameObject.hpp"

namespace dw {

namespace {
void SetChildText(GameObject& row, std::string_view child, std::string text) {
  if (Transform* found = row.transform().Find(child))
    if (auto* label = found->gameObject().GetComponent<ui::Text>()) label->text = std::move(text);
}
}  // namespace

void LeaderBoard::InitLeaderBoard(std::string_view levelName) {
  LevelLeaderBoardData* board = LeaderBoardData::GetLeaderBoard(levelName);
  // Sorts the shared board itself, not a copy, and does not save it.
  if (board) board->SortLeaderBoard();
  for (const Ref<GameObject>& row : leaderboard)
    if (GameObject* object = row.Get()) object->SetActive(false);
  if (GameObject* empty = emptyState.Get()) empty->SetActive(!board || board->leaderboard.empty());
  if (!board) return;
  // Three entries with five rows give 3; eight entries with four rows give 4, so neither list is
  // read past its end.
  const std::size_t shown = std::min({kRowsShown, board->leaderboard.size(), leaderboard.size()});
  for (std::size_t i = 0; i < shown; ++i) {
    GameObject* row = leaderboard[i].Get();
    // An unset row still uses up its rank: its entry does not move to the next row.
    if (!row) continue;
    const LeaderBoardEntry& entry = board->leaderboard[i];
    SetChildText(*row, "Name", entry.key.name);
    SetChildText(*row, "Score", std::to_string(entry.score));
    row->SetActive(true);
  }
}

void LeaderBoard::AddPlayerEntry(const std::string& name, int ranking) {
  if (ui::Text* rank = numberEntry.Get()) rank->text = std::to_string(ranking) + ".";
  if (ui::Text* pseudonym = nameEntry.Get()) pseudonym->text = name;
}

}  // namespace dw

/*
 * Shows one ranking of a list at a time and labels two arrows with its neighbours. Init and Step
 * both bring index into range, activate the ranking there, start its request if it has not made
 * one, and then refresh the arrows. The ranking's own isInit flag keeps a player who cycles back
 * from causing a second request.
 */
#include "LeaderboardSelector.hpp"

namespace dw {

void LeaderboardSelector::DeclareMessages() {
  DefineMessage("OnRightArrowPress", &LeaderboardSelector::OnRightArrowPress);
  DefineMessage("OnLeftArrowPress", &LeaderboardSelector::OnLeftArrowPress);
}

// In C++ the % operator keeps the sign of a, so n is added before a second %: mod(-1, 3) goes from
// -1 to 2. An n of zero gives 0 instead of a division by zero.
int LeaderboardSelector::mod(int a, int n) { return n <= 0 ? 0 : ((a % n) + n) % n; }

void LeaderboardSelector::ShowOnly(int shown) {
  for (std::size_t i = 0; i < leaderBoards.size(); ++i)
    if (LeaderBoardWebgl* board = leaderBoards[i].Get()) board->gameObject().SetActive(static_cast<int>(i) == shown);
}

void LeaderboardSelector::RefreshArrows() {
  const int n = static_cast<int>(leaderBoards.size());
  if (n == 0) return;
  UpdateRightButton(mod(index + 1, n));
  UpdateLeftButton(mod(index - 1, n));
}

void LeaderboardSelector::Init(const std::string& /*playerRank*/, const std::string& /*playerScore*/,
                               const std::string& /*teamRank*/, const std::string& teamID,
                               const std::string& teamName) {
  index = mod(index, static_cast<int>(leaderBoards.size()));
  ShowOnly(index);
  // Runs before the general request below, which could pass only the level name and not the team's
  // id and name.
  if (dw::LeaderBoardTeamPlayer* team = LeaderBoardTeamPlayer.Get()) team->InitLeaderBoard(levelName, teamID, teamName);
  // The ranking shown first asks for its list now, unless it is the team's players (just asked for).
  if (index < static_cast<int>(leaderBoards.size()))
    if (LeaderBoardWebgl* board = leaderBoards[static_cast<std::size_t>(index)].Get(); board && !board->isInit)
      board->InitLeaderBoard(levelName);
  RefreshArrows();
}

void LeaderboardSelector::Step(int by) {
  const int n = static_cast<int>(leaderBoards.size());
  if (n == 0) return;
  index = mod(index + by, n);
  ShowOnly(index);
  if (LeaderBoardWebgl* board = leaderBoards[static_cast<std::size_t>(index)].Get(); board && !board->isInit)
    board->InitLeaderBoard(levelName);
  RefreshArrows();
}

void LeaderboardSelector::OnRightArrowPress() { Step(1); }
void LeaderboardSelector::OnLeftArrowPress() { Step(-1); }

void LeaderboardSelector::UpdateRightButton(int i) {
  if (i < 0 || i >= static_cast<int>(arrowTexts.size())) return;
  if (ui::Text* label = rightArrowText.Get()) label->text = arrowTexts[static_cast<std::size_t>(i)].ToString();
  // Icons have their own bound: with fewer icons than texts the label changes and the earlier
  // picture stays.
  if (ui::Image* picture = rightArrowImage.Get(); picture && i < static_cast<int>(icons.size()))
    picture->sprite = icons[static_cast<std::size_t>(i)].Get();
}

void LeaderboardSelector::UpdateLeftButton(int i) {
  if (i < 0 || i >= static_cast<int>(arrowTexts.size())) return;
  if (ui::Text* label = leftArrowText.Get()) label->text = arrowTexts[static_cast<std::size_t>(i)].ToString();
  if (ui::Image* picture = leftArrowImage.Get(); picture && i < static_cast<int>(icons.size()))
    picture->sprite = icons[static_cast<std::size_t>(i)].Get();
}

}  // namespace dw

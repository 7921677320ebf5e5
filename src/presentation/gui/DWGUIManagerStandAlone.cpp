// The kiosk's panels of DWGUIManager after an endless run: the win panel with the score, the registration form
// and the level's local leaderboard with the player's rank.
#include "DWGUIManager.hpp"
#include "GuiViews.hpp"
#include "core/GameEdition.hpp"
#include "platform/framework/GameManager.hpp"
#include "progress/LeaderBoard.hpp"

namespace dw {

// Asked by SetGameOverScreen for endless runs only. The leaderboard panel is not part of the
// condition, so ShowLeaderBoard has to cope with it being unset.
bool DWGUIManager::UsesStandAlonePanels() const {
  return CurrentGameEdition() == GameEdition::Kiosk && winStandAlone && registerStandAlone;
}

void DWGUIManager::SetStandAloneWinScreen(bool state) {
  SetText(scoreStandAlone, std::to_string(RecordedPoints(GameManager::Instance().Points())));
  // The other panels are hidden before the win panel is shown and focused, so the selection lands
  // on the one left visible.
  Show(registerStandAlone, false);
  Show(leaderboardStandAlone, false);
  Show(achivementScreen, false);
  Show(winStandAlone, state);
  Focus(winStandAlone);
  SetBackButton("BackToMenu", [this] { BackToMenu(); });
}

void DWGUIManager::goToRegsiterScreen() {
  PlayNavigationSound(selectSound);
  Show(winStandAlone, false);
  Show(registerStandAlone, true);
  Focus(registerStandAlone);
  // Escape runs whatever action was set last, so each panel change must replace it; here it leads
  // one step back instead of to the menu.
  SetBackButton("backToStandAloneWinScreem", [this] { backToStandAloneWinScreem(); });
}

void DWGUIManager::backToStandAloneWinScreem() {
  PlayNavigationSound(backSound);
  Show(registerStandAlone, false);
  Show(winStandAlone, true);
  Focus(winStandAlone);
  SetBackButton("BackToMenu", [this] { BackToMenu(); });
}

void DWGUIManager::ShowLeaderBoard(const std::string& name, int rank) {
  PlayNavigationSound(selectSound);
  Show(registerStandAlone, false);
  Show(leaderboardStandAlone, true);
  if (GameObject* panel = leaderboardStandAlone.Get()) {
    if (auto* board = panel->GetComponentInChildren<LeaderBoard>(true)) {
      // The board is set up for this level first, then the player's name and rank are added to it.
      board->InitLeaderBoard(levelName);
      board->AddPlayerEntry(name, rank);
    }
  }
  Focus(leaderboardStandAlone);
  SetBackButton("BackToMenu", [this] { BackToMenu(); });
}

}  // namespace dw

/*
 * Switches between a start screen and a rankings screen. Bound button messages and Escape reach
 * Open, which activates one screen, deactivates the other and moves the focus; Update polls the
 * main action and Escape each frame. A flag kept for the component's lifetime limits the rankings
 * request to one.
 */
#include "MenuGuiManagerWebgl.hpp"

#include "online/LeaderboardSelector.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Keys.hpp"
#include "widgets/MenuFocus.hpp"
#include "widgets/MenuSound.hpp"
#include "widgets/PopUp.hpp"

namespace dw {

void MenuGuiManagerWebgl::DeclareMessages() {
  DefineMessage("StartLevel", &MenuGuiManagerWebgl::StartLevel);
  DefineMessage("GoToStartScreen", &MenuGuiManagerWebgl::GoToStartScreen);
  DefineMessage("GoToLeaderboardScreen", &MenuGuiManagerWebgl::GoToLeaderboardScreen);
}

// The focus moves last, once the shown screen is active. An unset screen reference is skipped, and
// then the focus stays where it was.
void MenuGuiManagerWebgl::Open(bool leaderboard) {
  if (GameObject* start = startScreen.Get()) start->SetActive(!leaderboard);
  if (GameObject* board = leaderboardScreen.Get()) board->SetActive(leaderboard);
  GameObject* shown = leaderboard ? leaderboardScreen.Get() : startScreen.Get();
  if (shown) FocusFirstControl(*shown);
}

// Sets the screens directly instead of through Open, so enabling the menu does not move the focus.
void MenuGuiManagerWebgl::OnEnable() {
  if (GameObject* start = startScreen.Get()) start->SetActive(true);
  if (GameObject* board = leaderboardScreen.Get()) board->SetActive(false);
}

void MenuGuiManagerWebgl::GoToStartScreen() {
  PlayMenuSound(selectSound, transform().position());
  Open(false);
}

void MenuGuiManagerWebgl::GoToLeaderboardScreen() {
  PlayMenuSound(selectSound, transform().position());
  Open(true);
  // The rankings are asked for once, when first shown.
  if (LeaderboardSelector* selector = rankings.Get(); selector && !rankingsAsked_) {
    // Set only when a selector exists: with none assigned, the next visit tries again.
    rankingsAsked_ = true;
    selector->Init({}, {}, {}, {}, {});
  }
}

void MenuGuiManagerWebgl::StartLevel() { PlayMenuSound(selectSound, transform().position()); }

void MenuGuiManagerWebgl::Update() {
  // One click per press: a held button would repeat the sound every frame.
  const GameObject* start = startScreen.Get();
  if (start && start->activeInTree() && Input::GetButtonDown("MainAction")) StartLevel();
  // While a pop-up is open, Escape neither changes screen nor quits.
  if (PopUp::IsAnyOpen() || !Input::GetKeyDown(keys::kEscape)) return;
  const GameObject* board = leaderboardScreen.Get();
  if (board && board->activeInTree()) {
    PlayMenuSound(backSound, transform().position());
    Open(false);
  } else {
    Engine::Get().RequestQuit();
  }
}

void MenuGuiManagerWebgl::VisitRefs(RefVisitor& visitor) { VisitFieldRefs(*this, visitor); }

}  // namespace dw

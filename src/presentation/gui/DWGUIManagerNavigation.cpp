// How the in-run screens of DWGUIManager are left and moved through: the buttons' messages, what Escape and the
// main action do on each screen, and the navigation sounds.
#include "DWGUIManager.hpp"
#include "GuiViews.hpp"
#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/InputManager.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "platform/input/Input.hpp"
#include "widgets/GameServicesDisplay.hpp"
#include "widgets/PopUp.hpp"

namespace dw {

void DWGUIManager::DeclareMessages() {
  DefineMessage("BackToMenu", &DWGUIManager::BackToMenu);
  DefineMessage("BackToWinScreen", &DWGUIManager::BackToWinScreen);
  DefineMessage("SetGameManagerPause", &DWGUIManager::SetGameManagerPause);
  DefineMessage("ResumeFromPause", &DWGUIManager::ResumeFromPause);
  DefineMessage("Quit", &DWGUIManager::Quit);
  DefineMessage("goToRegsiterScreen", &DWGUIManager::goToRegsiterScreen);
  DefineMessage("backToStandAloneWinScreem", &DWGUIManager::backToStandAloneWinScreem);
  DefineMessage("playEndScreenSound", &DWGUIManager::playEndScreenSound);
  // The on-screen jump button of touch screens.
  DefineMessage("MainActionButtonDown", [this] { SendMessageToInput("MainActionButtonDown"); });
  DefineMessage("MainActionButtonUp", [this] { SendMessageToInput("MainActionButtonUp"); });
}

void DWGUIManager::Update() {
  RefreshPoints();
  // An open pop-up answers Escape and the main action itself (it closes); pausing under it as well would leave
  // the pause screen up over a run that the pop-up's closing sets going again.
  if (PopUp::IsAnyOpen()) return;
  PressFocusedButtonOnMainAction();
  if (!Input::GetKeyDown(keys::kEscape)) return;
  // The leaderboard or trophies board opened from an end screen closes first; the screen under it stays.
  if (CloseGameServicesBoard()) return;
  backButton_();
}

void DWGUIManager::PressFocusedButtonOnMainAction() {
  auto shown = [](const Ref<GameObject>& view) { return view && view->activeInTree(); };
  const bool gameOver = shown(gameOverNormalView) || shown(gameOverEndlessView);
  const bool standAlone = shown(winStandAlone) || shown(registerStandAlone) || shown(leaderboardStandAlone);
  const bool screenShown =
      gameOver || standAlone || shown(pauseScreen) || shown(winScreen) || shown(achivementScreen);
  const double now = Engine::Get().clock().realTime;
  if (screenShown && !screenWasShown_) screenShownAt_ = now;
  screenWasShown_ = screenShown;
  // The jump pressed as the run ended is not a choice on the screen that it brought up.
  if (!screenShown || now - screenShownAt_ < kEndScreenInputDelay) return;
  // Under one-button schemes the main action restarts a lost run itself (the input manager).
  if (gameOver && !shown(achivementScreen)) {
    const LevelManager* level = dw::FindInstance<LevelManager>();
    const bool oneButton =
        level && (level->controlScheme == ControlScheme::SingleButton || level->controlScheme == ControlScheme::Swipe);
    if (oneButton) return;
  }
  PressSelectionOnMainAction(nullptr);
}

bool DWGUIManager::CloseGameServicesBoard() {
  GameObject* object = gameServicesDisplay.Get();
  auto* display = object && object->activeInTree() ? object->GetComponent<GameServicesDisplay>() : nullptr;
  if (!display) return false;
  auto open = [](const Ref<GameObject>& panel) { return panel && panel->activeFlag(); };
  if (!open(display->leaderboardPanel) && !open(display->achievementPanel)) return false;
  display->CloseDisplay();
  PlayNavigationSound(backSound);
  return true;
}

void DWGUIManager::SetBackButton(std::string name, std::function<void()> action) {
  backButton_ = BackButtonAction(std::move(name), std::move(action));
}

void DWGUIManager::SetGameManagerPause() { GameManager::Instance().Pause(); }

void DWGUIManager::ResumeFromPause() {
  GameManager& game = GameManager::Instance();
  if (game.Status() != GameStatus::Paused) return;
  PlayNavigationSound(backSound);
  game.UnPause();
}

void DWGUIManager::BackToMenu() {
  PlayNavigationSound(backSound);
  if (DWLevelManager* level = DWLevelManager::Instance())
    level->GotoLevel("Menu", -1);
  else
    LoadThroughLoadingScene("Menu", -1);
}

void DWGUIManager::BackToWinScreen() {
  Show(achivementScreen, false);
  // The overlay's button had the selection; the end screen under it takes it back.
  if (GameObject* screen = winScreen.Get()) FocusFirstControl(*screen);
  PlayNavigationSound(backSound);
}

void DWGUIManager::Quit() { Engine::Get().RequestQuit(); }

void DWGUIManager::SendMessageToInput(std::string_view message) {
  Log::Info(message);
  if (!InputManager::Instance().CallMessage(message))
    Log::Error(name(), ": the input manager has no operation '", message, "'");
}

void DWGUIManager::PlayNavigationSound(const AudioClipRef& clip) {
  if (clip.empty()) return;
  if (DWSoundManager* sound = DWSoundManager::Instance())
    sound->PlaySound(clip.Get(), transform().position(), false, 1.0f);
}

}  // namespace dw

/*
 * Switches the menu between its views by activating one object and deactivating others, then
 * storing in a member pointer what the next back press will run. Buttons reach these operations
 * through the declared messages, and Escape goes through the same pointer, so both follow one
 * path. An operation that changes view must therefore also leave the right back action behind.
 * Start screens are given their level before they are shown.
 */
#include "MenuGuiManager.hpp"

#include <initializer_list>

#include "AssistView.hpp"
#include "menus/map/StartLevelGuiStandAloneManager.hpp"
#include "menus/map/StartlevelGuiManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Keys.hpp"
#include "widgets/MenuFocus.hpp"
#include "widgets/MenuSound.hpp"
#include "widgets/PopUp.hpp"

namespace dw {
namespace {

// A view that is not set is skipped, so a menu can do without some of them.
void SetShown(const Ref<GameObject>& view, bool shown) {
  if (GameObject* object = view.Get()) object->SetActive(shown);
}

void Hide(std::initializer_list<const Ref<GameObject>*> views) {
  for (const Ref<GameObject>* view : views) SetShown(*view, false);
}

// The view is activated before the selection is given, so the focus search meets controls that are
// already shown.
void Show(const Ref<GameObject>& view) {
  SetShown(view, true);
  if (GameObject* object = view.Get()) FocusFirstControl(*object);
}

}  // namespace

bool MenuGuiManager::firstTime = true;

// The strings are written apart from the method names: renaming a method does not change the name
// its button calls, and changing a string cuts off whatever is bound to the old one.
void MenuGuiManager::DeclareMessages() {
  DefineMessage("BackButtonPress", &MenuGuiManager::BackButtonPress);
  DefineMessage("BackToMapView", &MenuGuiManager::BackToMapView);
  DefineMessage("Quit", &MenuGuiManager::Quit);
  DefineMessage("SettingButtonPress", &MenuGuiManager::SettingButtonPress);
  DefineMessage("SettingButtonPressCommun", &MenuGuiManager::SettingButtonPressCommun);
  DefineMessage("CreditsBackButtonPress", &MenuGuiManager::CreditsBackButtonPress);
  DefineMessage("PlayerProfilButtonPress", &MenuGuiManager::PlayerProfilButtonPress);
  DefineMessage("AdminPanelButtonPress", &MenuGuiManager::AdminPanelButtonPress);
  DefineMessage("OnCreditButtonPress", &MenuGuiManager::OnCreditButtonPress);
  DefineMessage("OnAssistsButtonPress", &MenuGuiManager::OnAssistsButtonPress);
  DefineMessage("AssistsBackButtonPress", &MenuGuiManager::AssistsBackButtonPress);
}

void MenuGuiManager::OnEnable() {
  // The flag is static, so it survives leaving the menu scene: a later manager finds it false and
  // goes straight to the map.
  if (!firstTime) {
    BackToMapView();
    return;
  }
  firstTime = false;
  Show(startView);
  Hide({&playerProfilView, &scrollView, &startLevelView, &settingView, &adminView, &startLevelViewStandAlone,
        &creditView, &assistView});
  backButton = &MenuGuiManager::Quit;
}

void MenuGuiManager::Start() {
  // The event system may wake after this manager: the view shown first gets its selection now.
  if (GameObject* first = startView.Get(); first && first->activeFlag()) FocusFirstControl(*first);
}

void MenuGuiManager::Update() {
  if (Input::GetKeyDown(keys::kEscape)) {
    // An open pop-up (the start screen's endless lock, for one) takes Escape for itself.
    if (!PopUp::IsAnyOpen()) BackButtonPress();
    // Escape uses up the frame even when a pop-up takes it, so the selection is not pressed in the
    // same frame.
    return;
  }
  // The map presses its own current level on the main action.
  PressSelectionOnMainAction(scrollView.Get());
}

void MenuGuiManager::BackButtonPress() {
  // The action called usually replaces the pointer itself, which is how repeated presses walk
  // back. From the credits, the first press runs SettingButtonPress, which stores BackToMapView;
  // the second opens the map, which stores Quit; the third quits.
  if (backButton) (this->*backButton)();
}

void MenuGuiManager::BackToMapView() {
  PlayBack();
  // The map selects its current level itself.
  SetShown(scrollView, true);
  Hide({&startLevelView, &settingView, &playerProfilView, &startLevelViewStandAlone, &adminView, &startView,
        &creditView});
  backButton = &MenuGuiManager::Quit;
}

void MenuGuiManager::MapButtonPress(const std::string& levelName) {
  // The screen learns its level before it shows, so its own refresh on showing already reads that level.
  PrepareStartScreen(levelName);
  Show(startLevelView);
  PlaySelect();
  Hide({&playerProfilView, &scrollView, &settingView, &creditView});
  backButton = &MenuGuiManager::BackToMapView;
}

void MenuGuiManager::StandAloneMapButtonPress(const std::string& levelName) {
  GameObject* screen = startLevelViewStandAlone.Get();
  auto* startScreen = screen ? screen->GetComponent<StartLevelGuiStandAloneManager>() : nullptr;
  // Tested before anything changes, so without a kiosk screen the current view and its back action
  // both stay as they were.
  if (!startScreen) {
    Log::Error("menu: there is no kiosk start screen to show '", levelName, "'");
    return;
  }
  startScreen->setName(levelName);
  startScreen->InitStartLevelGui();
  Show(startLevelViewStandAlone);
  // Return and the main action start the level at once.
  FocusFirstControl(*screen);
  PlaySelect();
  Hide({&playerProfilView, &scrollView, &settingView, &creditView, &startView});
  backButton = &MenuGuiManager::StandAloneStartBack;
}

void MenuGuiManager::StandAloneStartBack() {
  GameObject* screen = startLevelViewStandAlone.Get();
  auto* startScreen = screen ? screen->GetComponent<StartLevelGuiStandAloneManager>() : nullptr;
  // Closing the leaderboard leaves the back action as it is, so the next back press comes here
  // again and then goes to the map.
  if (startScreen && startScreen->leaderBoardShown()) {
    PlayBack();
    startScreen->QuitLeadeBoard();
    return;
  }
  BackToMapView();
}

void MenuGuiManager::Quit() {
  Log::Info("Application Quit");
  Engine::Get().RequestQuit();
}

void MenuGuiManager::SettingButtonPress() {
  PlaySelect();
  SettingButtonPressCommun();
}

// Makes no sound of its own, so that a caller can play the select sound on the way in or the back
// sound on the way out.
void MenuGuiManager::SettingButtonPressCommun() {
  Show(settingView);
  Hide({&scrollView, &startLevelView, &playerProfilView, &startView, &creditView});
  backButton = &MenuGuiManager::BackToMapView;
}

void MenuGuiManager::CreditsBackButtonPress() {
  PlayBack();
  SettingButtonPressCommun();
}

void MenuGuiManager::PlayerProfilButtonPress() {
  PlaySelect();
  Show(playerProfilView);
  Hide({&settingView, &scrollView, &startLevelView, &startView, &creditView});
  backButton = &MenuGuiManager::BackToMapView;
}

void MenuGuiManager::AdminPanelButtonPress() {
  // A menu without the admin view stays where it is rather than showing nothing at all.
  if (!adminView) {
    Log::Error("menu: this menu has no admin view");
    return;
  }
  PlaySelect();
  Show(adminView);
  Hide({&settingView, &scrollView, &startLevelView, &startView, &playerProfilView, &creditView});
  backButton = &MenuGuiManager::SettingButtonPress;
}

void MenuGuiManager::OnAssistsButtonPress() {
  if (!assistView) {
    Log::Error("menu: this menu has no assists page");
    return;
  }
  PlaySelect();
  Show(assistView);
  Hide({&settingView, &creditView, &scrollView, &startLevelView, &playerProfilView, &startView});
  backButton = &MenuGuiManager::AssistsBackButtonPress;
}

void MenuGuiManager::AssistsBackButtonPress() {
  GameObject* page = assistView.Get();
  // Asked before any sound or view change: when the page keeps the back press for itself, it stays
  // open and this same action stays in place for the next one.
  if (AssistView* assists = page ? page->GetComponent<AssistView>() : nullptr; assists && assists->TakesBack()) return;
  PlayBack();
  // The page is hidden here because the shared settings code below does not hide it.
  Hide({&assistView});
  SettingButtonPressCommun();
}

void MenuGuiManager::OnCreditButtonPress() {
  PlaySelect();
  Show(creditView);
  Hide({&adminView, &settingView, &scrollView, &startLevelView, &startView, &playerProfilView});
  backButton = &MenuGuiManager::SettingButtonPress;
}

// Runs while the screen may still be inactive. The name is set first and the set-up follows, the
// same order as for the kiosk's screen.
void MenuGuiManager::PrepareStartScreen(const std::string& levelName) {
  GameObject* screen = startLevelView.Get();
  if (!screen) return;
  auto* startScreen = screen->GetComponent<StartlevelGuiManager>();
  if (!startScreen) {
    Log::Error("menu: the start screen '", screen->name, "' has no StartlevelGuiManager to show '", levelName, "'");
    return;
  }
  startScreen->setName(levelName);
  startScreen->InitStartLevelGui();
}

// Both sounds play at the manager's own position, so they do not depend on a view that is being
// hidden.
void MenuGuiManager::PlaySelect() { PlayMenuSound(selectSound, transform().position()); }

void MenuGuiManager::PlayBack() { PlayMenuSound(backSound, transform().position()); }

}  // namespace dw

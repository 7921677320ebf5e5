#pragma once
#include <string>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

/// The menu scene's view switcher: the start view, the level map, the level start screens, the settings, the
/// player profile, the credits and the admin panel. Every view change plays its sound, shows one view, hides
/// others and replaces the back action, which Escape (a controller's B or Back) and the views' back buttons run:
/// it always leads one step back, and from the map it quits.
class MenuGuiManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(MenuGuiManager)
  DASHWELL_FIELD_REFS

  /// A back action: one of the manager's own operations.
  using BackAction = void (MenuGuiManager::*)();

  /// True until the menu has been shown once in this run of the program: the very first visit opens on the
  /// start view, every later one (back from a level) directly on the map.
  static bool firstTime;

  /// The level map.
  Ref<GameObject> scrollView;
  /// The level start screen (it carries the start-screen manager).
  Ref<GameObject> startLevelView;
  /// The kiosk's start screen.
  Ref<GameObject> startLevelViewStandAlone;
  Ref<GameObject> settingView;
  Ref<GameObject> playerProfilView;
  Ref<GameObject> startView;
  Ref<GameObject> adminView;
  Ref<GameObject> creditView;
  /// The assists and controls page of the settings (the kiosk's menu has none).
  Ref<GameObject> assistView;
  AudioClipRef selectSound;
  AudioClipRef backSound;

  /// What the back action runs now.
  BackAction backButton = &MenuGuiManager::Quit;

  /// First visit: the start view alone, Escape quits. Later visits: as BackToMapView.
  void OnEnable() override;
  /// Gives the selection to the first view's first control.
  void Start() override;
  /// Runs the back action when Escape goes down (unless a pop-up takes it); presses the selection on the main action
  /// (see MenuFocus).
  void Update() override;

  /// Runs the current back action (the views' back buttons).
  void BackButtonPress();
  /// The map; back quits.
  void BackToMapView();
  /// Opens the start screen of `levelName` ("LevelCity"); back returns to the map.
  void MapButtonPress(const std::string& levelName);
  /// Kiosk: opens the kiosk start screen of `levelName`; back closes its leaderboard, else returns to the
  /// level list.
  void StandAloneMapButtonPress(const std::string& levelName);
  /// Kiosk: the back action of its start screen.
  void StandAloneStartBack();
  /// Quits the program.
  void Quit();
  /// The settings; back returns to the map.
  void SettingButtonPress();
  /// Shows the settings and hides the map, start screen, profile, start view and credits (the admin view stays).
  void SettingButtonPressCommun();
  /// From the credits back to the settings, with the back sound.
  void CreditsBackButtonPress();
  /// The player profile; back returns to the map.
  void PlayerProfilButtonPress();
  /// The admin panel; back returns to the settings.
  void AdminPanelButtonPress();
  /// The credits; back returns to the settings.
  void OnCreditButtonPress();
  /// The assists and controls; back returns to the settings, unless the page is waiting for a key.
  void OnAssistsButtonPress();
  void AssistsBackButtonPress();

  template <class V>
  void Fields(V& v) {
    v("scrollView", scrollView);
    v("startLevelView", startLevelView);
    v("startLevelViewStandAlone", startLevelViewStandAlone);
    v("settingView", settingView);
    v("playerProfilView", playerProfilView);
    v("startView", startView);
    v("adminView", adminView);
    v("creditView", creditView);
    v("assistView", assistView);
    v("selectSound", selectSound);
    v("backSound", backSound);
  }

 protected:
  /// The bound button targets: every public operation without a parameter.
  void DeclareMessages() override;

 private:
  void PlaySelect();
  void PlayBack();
  /// Hands the level to the start screen's manager before it shows.
  void PrepareStartScreen(const std::string& levelName);
};

}  // namespace dw

#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "BackButtonAction.hpp"
#include "core/CollectableObject.hpp"
#include "core/Date.hpp"
#include "core/EndScreenData.hpp"
#include "core/LevelGUI.hpp"
#include "core/LevelLetter.hpp"
#include "core/TranslatedText.hpp"
#include "objects/PickupGUI.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/framework/GUIManager.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "widgets/LevelSelector.hpp"

namespace dw {

struct PlayerLevelData;

/// The in-run interface of a level scene: the points counter with its "Gain" pulse, the row of the level's
/// letters, the badge of the run's collectible, the pause screen, the normal and endless game-over screens, the
/// goal screen with its next-level button and objectives, and the achievement overlay. It owns the back-button
/// action that Escape runs, and reports endless scores and completed objectives to the game services.
class DWGUIManager : public GUIManager, public LevelGUI, public PickupGUI {
 public:
  DASHWELL_COMPONENT(DWGUIManager)
  DASHWELL_FIELD_REFS

  /// The scene's GUI manager if it is a DWGUIManager (or a subclass), else nullptr.
  static DWGUIManager* Instance();

  /// The GUI's camera; reward flights move in its space.
  Ref<Camera> camera;
  /// The in-run HUD.
  Ref<GameObject> gameView;
  /// Shows the start countdown ("3", "2", "1", then the start text) in the base's countdown view.
  Ref<ui::Text> countdownText;
  /// The points counter; its first child is where coin flights land.
  Ref<ui::Text> scoreGameView;
  /// Gets "Gain" whenever the points change.
  Ref<Animator> scoreAnimator;
  /// The row of letter images; its children are the letter slots.
  Ref<GameObject> lettersContainer;
  /// Copied from the level manager.
  AssetRef<dw::LevelLetter> levelLetter;
  /// The collectible badge; hidden until the collectible is picked up.
  Ref<Animator> collectibleAnimator;
  /// The picture of the run's collectible; where its flight lands.
  Ref<ui::Image> collectibleImage;
  /// Caption of the endless score and of the best score.
  TranslatedText scoreTranslateText;
  TranslatedText bestScoreTranslateText;
  /// The goal screen, its best normal score and its score.
  Ref<GameObject> winScreen;
  Ref<ui::Text> bestScoreText;
  Ref<ui::Text> scoreText;
  /// The collectible pictures of the goal and game-over screens, one child per collectible of the level.
  Ref<GameObject> collectiblesGUI;
  /// Tint of a collectible not found yet.
  Color collectibleDisabledColor{0.15f, 0.17f, 0.25f, 0.55f};
  /// The next-level button of the goal screen; it leads to the level's next level.
  Ref<LevelSelector> levelSelector;
  /// The game-over screen of a normal run: its caption, animated picture and score.
  Ref<GameObject> gameOverNormalView;
  Ref<ui::Text> gameOverNormalText;
  Ref<ui::Image> gameOverNormalImage;
  Ref<ui::Text> gameOverNormalScore;
  /// What the game-over caption and picture tell; chosen by what ended the run, or by the level manager.
  AssetRef<EndScreenData> endScreenData;
  /// The game-over screen of an endless run: its score line and best-score line.
  Ref<GameObject> gameOverEndlessView;
  Ref<ui::Text> gameOverEndlessScore;
  Ref<ui::Text> gameOverEndlessBestScore;
  /// The screen that shows the level's leaderboard; it gets the level's leaderboard at an endless game over.
  Ref<GameObject> gameServicesDisplay;
  /// The achievement overlay and its row of collectible pictures.
  Ref<GameObject> achivementScreen;
  Ref<GameObject> achivementCollectibleGUI;
  /// Played by forward and by backward navigation.
  AudioClipRef selectSound;
  AudioClipRef backSound;
  /// The kiosk's panels after a run: the win panel (the score, register and back), the registration form and the
  /// level's local leaderboard; the score on them. In the kiosk edition the end of an endless run opens the win
  /// panel instead of the endless game-over screen.
  Ref<GameObject> winStandAlone;
  Ref<GameObject> registerStandAlone;
  Ref<GameObject> leaderboardStandAlone;
  Ref<ui::Text> scoreStandAlone;
  /// The indoor-sports level's event window: the goal screen leads to it only once both days have begun.
  Date startDate;
  Date endDate;

  /// Copied from the level manager at initialisation.
  std::string levelName;
  /// Collected names from the level's progress record.
  std::vector<std::string> playerCollectableObjects;
  /// The level's collectibles.
  std::vector<AssetRef<CollectableObject>> collectableObjects;
  /// The points shown at the last refresh; -1 so that the first refresh always pulses.
  float previousPoint = -1.0f;
  /// The local date and time, for the next-level gate (tests set another clock).
  std::function<std::time_t()> currentTime = [] { return std::time(nullptr); };

  void DeclareMessages() override;
  /// Shows the points; on the pause and end screens the main action from a key or a controller presses the
  /// focused button; Escape runs the back-button action.
  void Update() override;

  /// Points, letters, views and collectibles for a new start; no lives display is built.
  void Initialize() override;
  /// The HUD on, every end screen and the fader off.
  virtual void InitView();
  void OnGameStart() override;
  void SetPause(bool paused) override;
  void SetCountdownText(std::string_view text) override;
  void RefreshPoints() override;
  /// After the base's handling: the collectible badge appears and pulses on "CollectableObjectPickup".
  void OnGameEvent(const GameEvent& gameEvent) override;
  void SetGameOverScreen(bool state) override;
  void SetGoalReachedScreen(bool state) override;

  void InitCollectibles();
  /// Tints the collectible rows of the end screens and the achievement overlay by what was found.
  void UpdateCollectibles();
  /// Fills a caption and a picture from the end-screen data; without data they keep what the scene holds.
  void LoadEndScreenData(ui::Text* text, ui::Image* image);
  /// The answer to the achievement submission.
  void SubmitComplete(bool success, const std::string& error);
  void playEndScreenSound();

  /// Button targets.
  void BackToMenu();
  void BackToWinScreen();
  /// Kiosk: from the win panel to the registration form; back returns to the win panel.
  void goToRegsiterScreen();
  /// Kiosk: from the registration form back to the win panel; back then leads to the menu.
  void backToStandAloneWinScreem();
  /// Kiosk: the registration is saved; the form gives way to the level's leaderboard with the player's rank.
  void ShowLeaderBoard(const std::string& name, int rank);
  void SetGameManagerPause();
  /// Escape on the pause screen: back to the run, as its Continue button does.
  void ResumeFromPause();
  void Quit();
  /// Logs `message` and runs the input manager's operation of that name ("MainActionButtonDown").
  void SendMessageToInput(std::string_view message);

  /// What Escape does now.
  [[nodiscard]] const BackButtonAction& backButton() const { return backButton_; }

  // What the level manager and the pickups ask of the GUI.
  [[nodiscard]] GameObject* LettersContainer() const override { return lettersContainer.Get(); }
  [[nodiscard]] GameObject* ScoreGameView() const override;
  [[nodiscard]] Camera* GUICamera() const override { return camera.Get(); }
  [[nodiscard]] const AssetRef<EndScreenData>& GetEndScreenData() const override { return endScreenData; }
  void SetEndScreen(AssetRef<EndScreenData> data) override { endScreenData = std::move(data); }
  void LetterSetup() override;
  [[nodiscard]] Transform* GetNextLetterTransform() const override;
  void ActiveLetter(int index) override;
  [[nodiscard]] GameObject* CollectibleImage() const override;

  template <class V>
  void Fields(V& v) {
    v("pauseScreen", pauseScreen);
    v("countdownView", countdownView);
    v("countdownText", countdownText);
    v("fader", fader);
    v("camera", camera);
    v("gameView", gameView);
    v("scoreGameView", scoreGameView);
    v("scoreAnimator", scoreAnimator);
    v("lettersContainer", lettersContainer);
    v("collectibleAnimator", collectibleAnimator);
    v("collectibleImage", collectibleImage);
    v("scoreTranslateText", scoreTranslateText);
    v("bestScoreTranslateText", bestScoreTranslateText);
    v("winScreen", winScreen);
    v("bestScoreText", bestScoreText);
    v("scoreText", scoreText);
    v("collectiblesGUI", collectiblesGUI);
    v("collectibleDisabledColor", collectibleDisabledColor);
    v("levelSelector", levelSelector);
    v("gameOverNormalView", gameOverNormalView);
    v("gameOverNormalText", gameOverNormalText);
    v("gameOverNormalImage", gameOverNormalImage);
    v("gameOverNormalScore", gameOverNormalScore);
    v("endScreenData", endScreenData);
    v("gameOverEndlessView", gameOverEndlessView);
    v("gameOverEndlessScore", gameOverEndlessScore);
    v("gameOverEndlessBestScore", gameOverEndlessBestScore);
    v("gameServicesDisplay", gameServicesDisplay);
    v("achivementScreen", achivementScreen);
    v("achivementCollectibleGUI", achivementCollectibleGUI);
    v("selectSound", selectSound);
    v("backSound", backSound);
    v("winStandAlone", winStandAlone);
    v("registerStandAlone", registerStandAlone);
    v("leaderboardStandAlone", leaderboardStandAlone);
    v("scoreStandAlone", scoreStandAlone);
    v("startDate", startDate);
    v("endDate", endDate);
  }

 protected:
  /// Makes `name` (an operation of this manager) what Escape does.
  void SetBackButton(std::string name, std::function<void()> action);
  /// Opens the achievement overlay and submits the achievement when the level's three objectives are met and
  /// the achievement was never unlocked.
  void CheckAchievement(const PlayerLevelData& record);
  /// A controller's A (or Space) presses the pause or end screen's focused button without a direction press
  /// first, as on the menus; Return is the event system's own.
  void PressFocusedButtonOnMainAction();
  /// Whether this run ends on the kiosk's panels: the kiosk edition, with the panels in the scene.
  [[nodiscard]] bool UsesStandAlonePanels() const;
  /// Kiosk: the win panel with the run's score, in place of the endless game-over screen.
  void SetStandAloneWinScreen(bool state);
  /// Closes the game-services board opened from an end screen; false when none is open.
  bool CloseGameServicesBoard();
  /// Plays a navigation sound at the manager's position at full volume.
  void PlayNavigationSound(const AudioClipRef& clip);

 private:
  /// Seconds of real time a pause or end screen is up before the main action presses its focused button.
  static constexpr double kEndScreenInputDelay = 0.4;

  BackButtonAction backButton_;
  bool screenWasShown_ = false;
  double screenShownAt_ = 0.0;
};

}  // namespace dw

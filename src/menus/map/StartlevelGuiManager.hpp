#pragma once
#include <string>
#include <vector>

#include "core/Date.hpp"
#include "core/EasingCurve.hpp"
#include "core/LevelData.hpp"
#include "core/LevelStartData.hpp"
#include "core/TranslatedText.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/render/Animator.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerLevelData.hpp"
#include "widgets/GameServicesDisplay.hpp"

namespace dw {

/// The level start screen (the prefab "menus/StartLevelScreen"): the level's name and character, its best
/// scores and found collectibles, and a switch between normal and endless mode that slides a strip holding
/// the two panels. Endless mode unlocks once the player has finished exactly as many levels as the map
/// offers. Starting opens the level's scene ("LevelCity", or "LevelCityEndless" in endless mode) through
/// the loading screen.
///
/// The menu manager opens it for a level with setName(levelName), then InitStartLevelGui(), then shows its
/// root, which refreshes the scores and collectibles. QuitStartLevelView goes back to the map.
class StartlevelGuiManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(StartlevelGuiManager)
  DASHWELL_FIELD_REFS

  /// The menu manager; the scene's own when left empty (the screen is a prefab placed in the menu).
  Ref<MenuGuiManager> guiManager;
  /// The horizontal strip holding the normal panel and the endless panel side by side.
  Ref<ui::RectTransform> content;
  /// The mode switch, its body (children "Normal" and "Endless" are its two faces), its lock mark.
  Ref<ui::Button> endlessButton;
  Ref<GameObject> EndlessButtonBody;
  Ref<GameObject> EndlessButtonLock;
  /// Tells what endless mode is.
  Ref<GameObject> InfoEndless;
  Ref<ui::CanvasGroup> EndlessButtonCanvas;
  Ref<ui::Text> EndlessButtonText;
  Ref<ui::Image> EndlessCircle;
  /// The switch's label leading to endless mode, and back to normal mode.
  TranslatedText EndlessText;
  TranslatedText NormalText;
  Ref<ui::Image> quitIcon;
  Ref<ui::Image> quitCircle;
  Ref<ui::Text> quitText;
  /// Endless mode is always unlocked.
  bool Endless = false;
  Color collectibleDisabledColor{0.2f, 0.22f, 0.3f, 0.6f};
  Ref<ui::Text> scoreTextNormal;
  /// The label in front of a best score.
  TranslatedText bestScoreText;
  Ref<ui::Text> worldLabelNormal;
  /// The normal panel's backdrop: the level's own day picture (see StartBackdrops.hpp), else the one authored here.
  Ref<ui::Image> worldBackGroundNormal;
  /// Its children are the collectible icons, in the level's collectible order.
  Ref<GameObject> collectiblesGUI;
  /// The character preview of the normal panel (its child "Bike" shows the bike).
  Ref<GameObject> characterNormal;
  Ref<Animator> characterAnimatorControllerNormal;
  Ref<Animator> bikeAnimatorControllerNormal;
  Ref<ui::Text> scoreTextEndless;
  Ref<ui::Text> worldLabelEndless;
  /// The endless panel's backdrop: the level's own night picture, else the one authored here.
  Ref<ui::Image> worldBackGroundEndless;
  Ref<GameObject> characterEndless;
  Ref<Animator> characterAnimatorControllerEndless;
  Ref<Animator> bikeAnimatorControllerEndless;
  /// The game-services panel of this screen.
  Ref<GameServicesDisplay> gameServicesDisplay;
  /// Strip positions (x) in endless and in normal mode; computed from where the strip stands.
  float maxContentPos = 0.0f;
  float minContentPos = 0.0f;
  /// Seconds the mode slide lasts, and its easing.
  float duration = 0.4f;
  EasingCurve animationCurve;
  /// Played when switching to endless and to normal mode.
  AudioClipRef swipSound1;
  AudioClipRef swipSound2;
  /// How each level presents itself here.
  AssetRef<LevelStartDataList> levelStartDataList;
  AudioClipRef selectSound;
  AudioClipRef backSound;
  /// The pop-up telling that endless mode is locked, and the one telling that it is now unlocked.
  AssetRef<Prefab> popUpEndlessLock;
  AssetRef<Prefab> popUpEndlessUnLock;
  /// The level records with their collectibles and leaderboards.
  AssetRef<CollectibleLevelList> collectibleLevelList;
  /// The event window, as on the map.
  Date startDate;
  Date endDate;

  TranslatedText displayLevelName;
  std::string levelName;
  /// The mode shown: endless when true.
  bool endless = false;
  std::vector<std::string> playerCollectableObjects;
  std::vector<AssetRef<CollectableObject>> collectableObjects;
  PlayerLevelData levelData;
  /// Levels finished, counted when the screen was last prepared.
  int hasPassedFinishLineSixTime = 0;
  /// Once true it stays true while the screen exists.
  bool unlockEndless = false;

  /// Refreshes the scores, collectibles, labels and the switch for the level set last.
  void OnEnable() override;

  /// The level to present next ("LevelCity").
  void setName(const std::string& name);
  /// Prepares the screen for the level set by setName: its collectibles, character, name, leaderboard and
  /// whether endless mode is unlocked (with the one-time pop-up when it just became so).
  void InitStartLevelGui();
  /// Bound to the switch: flips the mode when endless is unlocked, else shows the locked pop-up.
  void EndlessButtonPress();
  void FlipEndlessNormal();
  /// Colours the quit control and the switch for the mode (white on endless, black on normal).
  void ApplySwapColor();
  /// Shows what endless mode is (bound to the information button).
  void ShowInfoEndless();
  /// Hides the information about endless mode.
  void InfoBack();
  /// Opens the level in the mode shown, through the loading screen (not in the frame the screen appeared).
  void StartLevel();
  /// Back to the map.
  void QuitStartLevelView();
  /// `text` shows the best-score label and `score`.
  void UpdateScoreText(int score, ui::Text* text);
  void UpdateCollectibles();
  void UpdateWordlLabel();
  /// The switch is opaque when endless is unlocked, faint otherwise.
  void UpdateEndlessButton();
  /// The scene StartLevel opens for the level and mode shown.
  [[nodiscard]] std::string SceneToStart() const;

  template <class V>
  void Fields(V& v) {
    v("guiManager", guiManager);
    v("content", content);
    v("endlessButton", endlessButton);
    v("EndlessButtonBody", EndlessButtonBody);
    v("EndlessButtonLock", EndlessButtonLock);
    v("InfoEndless", InfoEndless);
    v("EndlessButtonCanvas", EndlessButtonCanvas);
    v("EndlessButtonText", EndlessButtonText);
    v("EndlessCircle", EndlessCircle);
    v("EndlessText", EndlessText);
    v("NormalText", NormalText);
    v("quitIcon", quitIcon);
    v("quitCircle", quitCircle);
    v("quitText", quitText);
    v("Endless", Endless);
    v("collectibleDisabledColor", collectibleDisabledColor);
    v("scoreTextNormal", scoreTextNormal);
    v("bestScoreText", bestScoreText);
    v("worldLabelNormal", worldLabelNormal);
    v("worldBackGroundNormal", worldBackGroundNormal);
    v("collectiblesGUI", collectiblesGUI);
    v("characterNormal", characterNormal);
    v("characterAnimatorControllerNormal", characterAnimatorControllerNormal);
    v("bikeAnimatorControllerNormal", bikeAnimatorControllerNormal);
    v("scoreTextEndless", scoreTextEndless);
    v("worldLabelEndless", worldLabelEndless);
    v("worldBackGroundEndless", worldBackGroundEndless);
    v("characterEndless", characterEndless);
    v("characterAnimatorControllerEndless", characterAnimatorControllerEndless);
    v("bikeAnimatorControllerEndless", bikeAnimatorControllerEndless);
    v("gameServicesDisplay", gameServicesDisplay);
    v("duration", duration);
    v("animationCurve", animationCurve);
    v("swipSound1", swipSound1);
    v("swipSound2", swipSound2);
    v("levelStartDataList", levelStartDataList);
    v("selectSound", selectSound);
    v("backSound", backSound);
    v("popUpEndlessLock", popUpEndlessLock);
    v("popUpEndlessUnLock", popUpEndlessUnLock);
    v("collectibleLevelList", collectibleLevelList);
    v("startDate", startDate);
    v("endDate", endDate);
  }

 protected:
  void DeclareMessages() override;

 private:
  /// The slide of the strip to the mode shown.
  Routine MoveContent();
  void ReloadProgress();
  void PresentCharacter(const LevelStartData& record);
  /// Both panels show the level's own backdrops; a level without them shows the authored pair.
  void ShowBackdrops();
  /// The number of finished levels that unlocks endless mode now.
  [[nodiscard]] int RequiredFinishedCount() const;

  RoutineHandle slide_;
  // The backdrops authored on the panels, taken before the first level's own replace them.
  bool authoredBackdropsKept_ = false;
  std::shared_ptr<const Sprite> authoredBackdropNormal_;
  std::shared_ptr<const Sprite> authoredBackdropEndless_;
  // The frame the screen was last shown in: the press that opened it must not also start the level.
  int64_t shownFrame_ = -1;
};

}  // namespace dw

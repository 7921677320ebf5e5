#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TutoLoading.hpp"
#include "core/LevelTutoList.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/LoadingSceneManager.hpp"
#include "platform/ui/CanvasGroup.hpp"

namespace dw {

class SceneLoad;

/// The loading screen's manager: every scene change of the game goes through it. A request opens the loading
/// scene once (later requests made before the next scene activates only change the target); the loading scene
/// then loads the target in the background with the plain indicator, or, for a level, with the level's
/// tutorial page, and waits for a touch or the main action before the level opens.
class DWLoadingSceneManager : public LoadingSceneManager {
 public:
  DASHWELL_COMPONENT(DWLoadingSceneManager)

  /// The scene-name part every level scene has.
  static constexpr const char* kLevelMark = "Level";
  static constexpr const char* kEndlessSuffix = "Endless";
  /// Where a load that fails sends the player.
  static constexpr const char* kFallbackScene = "Menu";

  /// No load through the loading scene is under way (the loading scene's lock).
  [[nodiscard]] static bool loadOneTime();
  /// When 0 or more, the target is loaded by this build index instead of its name (used once).
  [[nodiscard]] static int indexSceneToLoad();

  /// The one way the game changes scene: `index` -1 loads `sceneToLoad` by name.
  static void LoadSceneAsync(const std::string& sceneToLoad, int index);
  /// The same through `loadingSceneName`; it does not take the loading scene's lock.
  static void LoadSceneAsync(const std::string& sceneToLoad, const std::string& loadingSceneName, int index);
  /// Back to the program's first state; for tests.
  static void ResetSharedState();
  /// Makes LoadThroughLoadingScene (the run's and the menus' way to change scene) come here.
  static void InstallAsLoadingScreen();

  /// The plain display and the tutorial display.
  Ref<ui::CanvasGroup> BasicGroup;
  Ref<ui::CanvasGroup> TutoGroup;
  Ref<TutoLoading> tutoLoading;
  /// Loading progress, 0 to 1.
  float LoadingPercentage = 0.0f;
  /// The tutorial pages per level.
  AssetRef<LevelTutoList> levelTutoList;
  /// The copy of the pages the lookup reads.
  std::vector<TutoData> tutoList;
  /// The plain display is in use (no touch needed).
  bool basicLoading = true;
  /// The player asked to continue.
  bool ScreenTouch = false;
  /// The level being loaded, without "Endless".
  std::string levelName;
  /// Loading is done and the manager waits for the player.
  bool waitForTouch = false;

  /// Chooses the display for the stored target and starts loading it.
  void Start() override;
  /// The full-screen button's target: continues once loading is done.
  void ScreenTouched();

  /// The level a scene belongs to: its name without a final "Endless".
  [[nodiscard]] static std::string LevelOfScene(const std::string& sceneName);

  template <class V>
  void Fields(V& v) {
    v("BasicGroup", BasicGroup);
    v("TutoGroup", TutoGroup);
    v("tutoLoading", tutoLoading);
    v("levelTutoList", levelTutoList);
  }
  DASHWELL_FIELD_REFS

 protected:
  void DeclareMessages() override;

 private:
  static void Show(const Ref<ui::CanvasGroup>& group, bool visible);
  void ShowTutorialPage();
  Routine Loading();
  /// A load that cannot finish: logged, the lock released, and the player sent to the menu (unless that was
  /// what failed).
  void GiveUp(const SceneLoad& load);
};

}  // namespace dw

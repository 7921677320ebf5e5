#pragma once
#include <memory>
#include <string>

#include "platform/engine/Behaviour.hpp"

namespace dw {

class SceneLoad;

/// The base of a loading screen's manager. The scene to open next and the name of the loading scene are
/// shared by the whole program (they survive scene changes): a request stores the target and opens the
/// loading scene, whose manager then loads the target in the background and lets it replace the loading
/// scene when it is ready.
class LoadingSceneManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(LoadingSceneManager)

  static constexpr const char* kDefaultLoadingScene = "LoadingScreen";

  /// The scene the loading scene opens; empty until a request stores one.
  [[nodiscard]] static const std::string& sceneToLoad();
  static void SetSceneToLoad(std::string sceneName);
  /// The scene that shows progress between two scenes ("LoadingScreen" by default); empty turns the loading
  /// scene off, so requests store their target and do nothing else.
  [[nodiscard]] static const std::string& loadingSceneName();
  static void SetLoadingSceneName(std::string sceneName);

  /// Stores `sceneName` as the target and opens the loading scene in place of the current one.
  static void LoadSceneAsync(const std::string& sceneName);

  /// Back to the program's first state (no target, the default loading scene); for tests.
  static void ResetSharedState();

 protected:
  /// Starts loading the target in the background, held back from activation: by `buildIndex` when it is 0 or
  /// more, else by the stored name. nullptr (logged) when no scene manager runs.
  static std::shared_ptr<SceneLoad> LoadTargetInBackground(int buildIndex);
  /// Opens `sceneName` in place of the current scene; false (logged) when no scene manager runs.
  static bool OpenScene(const std::string& sceneName);
};

}  // namespace dw

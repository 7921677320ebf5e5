/*
 * Keeps the target and loading scene names in one program-wide state and turns requests into scene
 * manager loads. LoadSceneAsync stores the target before opening the loading scene, because
 * LoadTargetInBackground later reads that stored name.
 */
#include "LoadingSceneManager.hpp"

#include "platform/engine/Log.hpp"
#include "platform/scene/SceneManager.hpp"

namespace dw {
namespace {
struct SharedState {
  std::string sceneToLoad;
  std::string loadingSceneName = LoadingSceneManager::kDefaultLoadingScene;
};

SharedState& Shared() {
  // Built on first use, so a call made during another file's static initialisation still finds the
  // default names.
  static SharedState state;
  return state;
}
}  // namespace

const std::string& LoadingSceneManager::sceneToLoad() { return Shared().sceneToLoad; }
void LoadingSceneManager::SetSceneToLoad(std::string sceneName) { Shared().sceneToLoad = std::move(sceneName); }
const std::string& LoadingSceneManager::loadingSceneName() { return Shared().loadingSceneName; }
void LoadingSceneManager::SetLoadingSceneName(std::string sceneName) {
  Shared().loadingSceneName = std::move(sceneName);
}

// Assigns in place, so references the getters returned earlier stay valid and read the reset
// names.
void LoadingSceneManager::ResetSharedState() { Shared() = SharedState{}; }

void LoadingSceneManager::LoadSceneAsync(const std::string& sceneName) {
  SetSceneToLoad(sceneName);
  if (loadingSceneName().empty()) return;
  OpenScene(loadingSceneName());
}

bool LoadingSceneManager::OpenScene(const std::string& sceneName) {
  if (!Services::Find<SceneManager>()) {
    Log::Error("loading: cannot open scene '", sceneName, "': no scene manager is running");
    return false;
  }
  Services::Get<SceneManager>().LoadSceneAsync(sceneName);
  return true;
}

std::shared_ptr<SceneLoad> LoadingSceneManager::LoadTargetInBackground(int buildIndex) {
  if (!Services::Find<SceneManager>()) {
    Log::Error("loading: cannot load scene '", sceneToLoad(), "': no scene manager is running");
    return nullptr;
  }
  SceneManager& scenes = Services::Get<SceneManager>();
  // Index 0 is a real choice; only a negative one, such as -1, falls back to the stored name.
  std::shared_ptr<SceneLoad> load =
      buildIndex >= 0 ? scenes.LoadSceneAsync(buildIndex) : scenes.LoadSceneAsync(sceneToLoad());
  // Cleared before the handle is returned, so the caller decides when the target takes over.
  load->activateWhenBuilt = false;
  return load;
}

}  // namespace dw

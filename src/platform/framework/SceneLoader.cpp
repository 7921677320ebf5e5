/*
 * Starts a scene change each time the component is enabled, through the loading screen or the
 * scene manager; with an empty name, or no scene manager to serve a direct load, it logs and opens
 * nothing.
 */
#include "SceneLoader.hpp"

#include "SceneLoading.hpp"
#include "platform/engine/Log.hpp"
#include "platform/scene/SceneManager.hpp"

namespace dw {

void SceneLoader::OnEnable() { LoadScene(); }

void SceneLoader::LoadScene() {
  if (SceneName.empty()) {
    Log::Error("scene loader on '", gameObject().name, "' names no scene to open");
    return;
  }
  if (LoadingSceneMode == SceneLoadMode::ThroughLoadingScene) {
    LoadThroughLoadingScene(SceneName, -1);
    return;
  }
  if (!Services::Find<SceneManager>()) {
    Log::Error("scene loader cannot open '", SceneName, "': no scene manager is running");
    return;
  }
  Services::Get<SceneManager>().LoadSceneAsync(SceneName);
}

}  // namespace dw

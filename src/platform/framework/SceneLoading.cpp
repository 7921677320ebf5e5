/*
 * Holds one handler for the whole program and sends scene loads to it, or to the scene manager's
 * asynchronous load while none is installed.
 */
#include "SceneLoading.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/scene/SceneManager.hpp"

namespace dw {

namespace {
LoadingSceneHandler& Handler() {
  static LoadingSceneHandler handler;
  return handler;
}

void LoadDirectly(const std::string& sceneName) {
  if (!Services::Find<SceneManager>()) {
    Log::Error("cannot load scene '", sceneName, "': no scene manager is running");
    return;
  }
  Services::Get<SceneManager>().LoadSceneAsync(sceneName);
}
}  // namespace

void SetLoadingSceneHandler(LoadingSceneHandler handler) { Handler() = std::move(handler); }

void LoadThroughLoadingScene(const std::string& sceneName, int index) {
  if (Handler())
    Handler()(sceneName, index);
  else
    LoadDirectly(sceneName);
}

// Goes past the handler, so a reload does not use the loading screen even when one is installed.
void ReloadCurrentScene() { LoadDirectly(Engine::Get().scene().name()); }

}  // namespace dw

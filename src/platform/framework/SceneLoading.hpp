#pragma once
#include <functional>
#include <string>

namespace dw {

/// Opens a scene through the loading screen; `index` is its build index, or -1 to open it by name.
using LoadingSceneHandler = std::function<void(const std::string& sceneName, int index)>;

/// Installs what LoadThroughLoadingScene calls (the loading-scene manager does); empty uninstalls it.
void SetLoadingSceneHandler(LoadingSceneHandler handler);
/// Opens `sceneName` through the loading screen, or directly through the scene manager while no loading
/// screen is installed. Logs when neither can load scenes.
void LoadThroughLoadingScene(const std::string& sceneName, int index);
/// Loads the current scene anew through the scene manager; logs when there is none.
void ReloadCurrentScene();

}  // namespace dw

#pragma once
#include <string>

#include "platform/assets/EnumNames.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// How a scene loader opens its scene.
enum class SceneLoadMode : int {
  /// In place of the current scene, with no loading screen.
  Direct = 0,
  /// Through the loading screen (LoadThroughLoadingScene).
  ThroughLoadingScene = 1,
};

DASHWELL_ENUM_NAMES(SceneLoadMode, {SceneLoadMode::Direct, "Direct"},
                    {SceneLoadMode::ThroughLoadingScene, "ThroughLoadingScene"})

/// Opens `SceneName` as soon as it is enabled: a scene whose only job is to lead to another (start-up).
class SceneLoader : public Behaviour {
 public:
  DASHWELL_COMPONENT(SceneLoader)

  /// The scene to open.
  std::string SceneName;
  SceneLoadMode LoadingSceneMode = SceneLoadMode::Direct;

  /// Opens the scene.
  void OnEnable() override;

  template <class V>
  void Fields(V& v) {
    v("SceneName", SceneName);
    v("LoadingSceneMode", LoadingSceneMode);
  }

 protected:
  /// Opens SceneName the way LoadingSceneMode says; an empty name is logged and opens nothing.
  void LoadScene();
};

}  // namespace dw

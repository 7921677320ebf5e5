#pragma once
#include "platform/framework/SceneLoader.hpp"
#include "platform/render/Renderer.hpp"

namespace dw {

/// The start-up scene's component: it sets the display up, loads the player's progress, creates the sound
/// manager, signs in to the game services, chooses the language, then opens SceneName (the menu).
class Startup : public SceneLoader {
 public:
  DASHWELL_COMPONENT(Startup)

  /// The share of the device's resolution the game renders at, which keeps the pixel count down.
  static constexpr float kResolutionScale = 0.75f;
  static constexpr int kTargetFrameRate = 60;

  /// Engine logging on or off from here on.
  bool logEnable = true;

  /// Everything the game needs before its first screen.
  void Awake() override;

  /// The resolution the game renders at on a device whose resolution is `current` (each side truncated).
  [[nodiscard]] static PixelSize StartupResolution(PixelSize current);
  /// The sign-in's result, for the log: the game goes on without game services when it failed.
  static void LoginComplete(bool success);

  template <class V>
  void Fields(V& v) {
    SceneLoader::Fields(v);
    v("logEnable", logEnable);
  }
};

}  // namespace dw

/*
 * Runs the start-up steps in one pass of Awake: display, player settings, sound, sign-in. The
 * sign-in reports through LoginComplete, which only logs, so no later step depends on it.
 */
#include "Startup.hpp"

#include "PlayerSettingsLoad.hpp"
#include "core/DWSoundManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/services/GameServices.hpp"

namespace dw {

PixelSize Startup::StartupResolution(PixelSize current) {
  // The casts drop the fraction: a side of 1919 pixels gives 1439.25 and becomes 1439.
  return {static_cast<int>(static_cast<float>(current.width) * kResolutionScale),
          static_cast<int>(static_cast<float>(current.height) * kResolutionScale)};
}

void Startup::LoginComplete(bool success) { Log::Info(success ? "Login Success" : "Login Fail"); }

void Startup::Awake() {
  const PixelSize size = StartupResolution(ScreenMode::CurrentResolution());
  ScreenMode::SetResolution(size.width, size.height, true);
  ScreenMode::SetFrameRateCap(kTargetFrameRate);
  LoadPlayerSettings();
  if (!DWSoundManager::Instance()) Log::Error("start-up: another kind of sound manager holds the program's slot");
  GameServices::Instance().SignIn(&Startup::LoginComplete);
  ScreenMode::SetFullScreen(true);
  // logEnable takes effect only here, after the steps above.
  Log::SetEnabled(logEnable);
}

}  // namespace dw

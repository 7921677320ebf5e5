/*
 * Carries a scene change from request to activation. LoadSceneAsync stores the target in static
 * state and opens the loading scene; there Start picks the plain or the tutorial display and runs
 * Loading, which loads the target in the background and then lets it activate, for a level only
 * after the player's touch or button. The flag loadOneTime is the lock between requests: it is
 * taken when the loading scene opens and has to be released on each way out of Loading, or later
 * requests would only change the target.
 */
#include "DWLoadingSceneManager.hpp"

#include "TutoLoading.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/SceneLoad.hpp"

namespace dw {
namespace {
constexpr float kLoadedProgress = 0.9f;

// Kept outside the component because requests are made while no loading scene, and so no manager,
// exists. loadOneTime is true while the lock is free.
struct SharedState {
  bool loadOneTime = true;
  int indexSceneToLoad = -1;
};

SharedState& Shared() {
  static SharedState state;
  return state;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
  // The length is compared first, as the unsigned subtraction would wrap around for a text shorter
  // than the suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

bool DWLoadingSceneManager::loadOneTime() { return Shared().loadOneTime; }
int DWLoadingSceneManager::indexSceneToLoad() { return Shared().indexSceneToLoad; }

void DWLoadingSceneManager::ResetSharedState() {
  Shared() = SharedState{};
  LoadingSceneManager::ResetSharedState();
}

void DWLoadingSceneManager::InstallAsLoadingScreen() {
  SetLoadingSceneHandler([](const std::string& sceneName, int index) { LoadSceneAsync(sceneName, index); });
}

void DWLoadingSceneManager::LoadSceneAsync(const std::string& sceneToLoad, int index) {
  SetSceneToLoad(sceneToLoad);
  if (index >= 0) Shared().indexSceneToLoad = index;
  // Background loads here never compete with the frame, so there is no loading priority to raise.
  if (loadingSceneName().empty()) return;
  if (!Shared().loadOneTime) return;  // the loading scene is on its way and will open the new target
  Shared().loadOneTime = false;
  // If the loading scene does not open, nothing would ever run Loading to free the lock, so it is
  // given back here.
  if (!OpenScene(loadingSceneName())) Shared().loadOneTime = true;
}

void DWLoadingSceneManager::LoadSceneAsync(const std::string& sceneToLoad, const std::string& loadingScene, int index) {
  SetSceneToLoad(sceneToLoad);
  if (index >= 0) Shared().indexSceneToLoad = index;
  if (Shared().loadOneTime) OpenScene(loadingScene);
}

std::string DWLoadingSceneManager::LevelOfScene(const std::string& sceneName) {
  if (!EndsWith(sceneName, kEndlessSuffix)) return sceneName;
  // Searching from the end cuts just the final suffix: "LevelCityEndless" is cut at position 9 and
  // gives "LevelCity".
  return sceneName.substr(0, sceneName.rfind(kEndlessSuffix));
}

void DWLoadingSceneManager::DeclareMessages() { DefineMessage("ScreenTouched", &DWLoadingSceneManager::ScreenTouched); }

void DWLoadingSceneManager::Show(const Ref<ui::CanvasGroup>& group, bool visible) {
  if (ui::CanvasGroup* g = group.Get()) g->alpha = visible ? 1.0f : 0.0f;
}

void DWLoadingSceneManager::Start() {
  // A paused run may have stopped time on its way here.
  Time::SetTimeScale(1.0f);
  const std::string& target = sceneToLoad();
  if (target.empty()) return;
  if (target.find(kLevelMark) != std::string::npos) {
    basicLoading = false;
    Show(BasicGroup, false);
    Show(TutoGroup, true);
    // Set before the page lookup, which compares against it; an endless run thus shows its level's
    // page.
    levelName = LevelOfScene(target);
    ShowTutorialPage();
  } else {
    basicLoading = true;
    Show(BasicGroup, true);
    Show(TutoGroup, false);
  }
  StartRoutine("Loading", Loading());
}

void DWLoadingSceneManager::ShowTutorialPage() {
  tutoList = levelTutoList ? levelTutoList->tutos : std::vector<TutoData>{};
  for (const TutoData& data : tutoList) {
    if (data.levelName != levelName) continue;
    if (TutoLoading* display = tutoLoading.Get())
      display->LoadTuto(data);
    else
      Log::Error("loading screen: no tutorial display to show the page of ", levelName);
    return;
  }
  Log::Info("loading screen: ", levelName, " has no tutorial page");
}

void DWLoadingSceneManager::ScreenTouched() {
  // Touches made while the scene is still loading are dropped, so an early tap cannot skip the
  // page.
  if (waitForTouch) ScreenTouch = true;
}

void DWLoadingSceneManager::GiveUp(const SceneLoad& load) {
  const std::string target = sceneToLoad();
  Log::Error("loading screen: '", target, "' cannot be opened (", load.error(), ")");
  // Released before the fallback is requested, because LoadSceneAsync returns early while the lock
  // is held. If the menu itself failed, no request follows, which prevents an endless loop of
  // failing loads.
  Shared().loadOneTime = true;
  if (target != kFallbackScene) LoadSceneAsync(kFallbackScene, -1);
}

Routine DWLoadingSceneManager::Loading() {
  const int index = Shared().indexSceneToLoad;
  // Cleared as soon as it is read, so the index serves this load alone.
  Shared().indexSceneToLoad = -1;
  std::shared_ptr<SceneLoad> load = LoadTargetInBackground(index);
  if (!load) {
    Shared().loadOneTime = true;
    co_return;
  }
  while (load->progress() < kLoadedProgress) {
    if (load->done()) {  // done before it was built: the scene could not be loaded
      GiveUp(*load);
      co_return;
    }
    LoadingPercentage = load->progress();
    co_await NextFrame{};
  }
  LoadingPercentage = 1.0f;
  if (basicLoading) {
    // Freed just before activation, so the scene that opens can request the next change.
    Shared().loadOneTime = true;
    load->activateWhenBuilt = true;
    co_return;
  }
  waitForTouch = true;
  for (;;) {
    if (ScreenTouch) {
      Shared().loadOneTime = true;
      load->activateWhenBuilt = true;
      co_return;
    }
    if (Input::GetButton("MainAction")) ScreenTouch = true;
    co_await NextFrame{};
  }
}

}  // namespace dw

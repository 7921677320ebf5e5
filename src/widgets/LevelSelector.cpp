#include "LevelSelector.hpp"

#include "core/DWLevelManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "widgets/MenuSound.hpp"

namespace dw {

namespace {

// Through the run's level manager when there is one; the screens that hold these buttons outside a run (and
// tests) must not make one up just to change scene.
void OpenLevel(const std::string& sceneName, int index) {
  if (DWLevelManager* level = dynamic_cast<DWLevelManager*>(FindInstance<LevelManager>()))
    level->GotoLevel(sceneName, index);
  else
    LoadThroughLoadingScene(sceneName.empty() ? std::string("Menu") : sceneName, index);
}

}  // namespace

void LevelSelector::DeclareMessages() {
  DefineMessage("GoToLevel", &LevelSelector::GoToLevel);
  DefineMessage("RestartLevel", &LevelSelector::RestartLevel);
  DefineMessage("Resume", &LevelSelector::Resume);
}

void LevelSelector::GoToLevel() {
  if (!goToLevel) return;
  goToLevel = false;
  OpenLevel(LevelName, indexLevel);
  PlayMenuSound(backSound, transform().position());
}

void LevelSelector::RestartLevel() {
  if (!goToLevel) return;
  goToLevel = false;
  const Scene& scene = Engine::Get().scene();
  OpenLevel(scene.name(), scene.buildIndex());
  PlayMenuSound(selectSound, transform().position());
}

void LevelSelector::Resume() {
  if (!goToLevel) return;
  goToLevel = false;
  GameManager::Instance().UnPause();
  PlayMenuSound(backSound, transform().position());
  goToLevel = true;
}

}  // namespace dw

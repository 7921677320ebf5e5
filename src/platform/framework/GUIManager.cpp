#include "GUIManager.hpp"

#include "RunnerEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"

namespace dw {

namespace {
void Show(const Ref<GameObject>& view, bool shown) {
  if (GameObject* object = view.Get()) object->SetActive(shown);
}
}  // namespace

GUIManager* GUIManager::Instance() { return FindInstance<GUIManager>(); }

void GUIManager::Awake() { RegisterInstance(*this); }

void GUIManager::OnEnable() {
  gameEvents_ = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { OnGameEvent(e); });
}

void GUIManager::OnGameEvent(const GameEvent& gameEvent) {
  if (gameEvent.EventName == "GameStart") OnGameStart();
  else if (gameEvent.EventName == "PauseOn") SetPause(true);
  else if (gameEvent.EventName == "PauseOff") SetPause(false);
}

void GUIManager::OnDisable() { gameEvents_.Disconnect(); }

void GUIManager::Initialize() {
  Show(pauseScreen, false);
  Show(gameOverScreen, false);
  Show(countdownView, false);
}

void GUIManager::SetPause(bool paused) { Show(pauseScreen, paused); }
void GUIManager::SetGameOverScreen(bool shown) { Show(gameOverScreen, shown); }
void GUIManager::SetCountdownActive(bool shown) { Show(countdownView, shown); }

}  // namespace dw

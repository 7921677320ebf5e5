/*
 * Decides when the two tutorial pop-ups appear and puts them on screen. Enabling the component
 * schedules the coins tutorial and subscribes to game events; the goal event then schedules the
 * collectibles tutorial. Both delayed calls go through messages registered by name and end in
 * Display.
 */
#include "TutoPopUpManager.hpp"

#include "core/GameEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "progress/PlayerData.hpp"
#include "widgets/PopUp.hpp"

namespace dw {

bool TutoPopUpManager::WasShown(const AssetRef<Prefab>& popUpTemplate) {
  // A missing template counts as shown: there is nothing to offer, and nothing to wait for.
  return !popUpTemplate || PlayerData::CheckIfPopUpHasOccur(popUpTemplate->root().name);
}

// The strings passed to Invoke must match these names, so renaming a message means changing both
// places.
void TutoPopUpManager::DeclareMessages() {
  DefineMessage("DisplayTutoCoins", &TutoPopUpManager::DisplayTutoCoins);
  DefineMessage("DisplayTutoCollectibles", &TutoPopUpManager::DisplayTutoCollectibles);
}

void TutoPopUpManager::OnEnable() {
  if (WasShown(tutoCoins) && WasShown(tutoCollectibles)) {
    SetEnabled(false);
    return;
  }
  if (!WasShown(tutoCoins)) Invoke("DisplayTutoCoins", tutoCoinsInovokeTime);
  gameEvents_ = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { OnGameEvent(e); });
}

// The listener captures this, so it must not outlive the enabled component.
void TutoPopUpManager::OnDisable() { gameEvents_.Disconnect(); }

// The check runs when the goal arrives, so a collectibles tutorial recorded as shown since
// OnEnable is not scheduled again.
void TutoPopUpManager::OnGameEvent(const GameEvent& gameEvent) {
  if (gameEvent.EventName == events::kGoalReached && !WasShown(tutoCollectibles))
    Invoke("DisplayTutoCollectibles", tutoCollectiblesInovokeTime);
}

void TutoPopUpManager::DisplayTutoCoins() { Display(tutoCoins); }

void TutoPopUpManager::DisplayTutoCollectibles() { Display(tutoCollectibles); }

void TutoPopUpManager::Display(const AssetRef<Prefab>& popUpTemplate) {
  GameObject* parent = PlayModeGUI.Get();
  if (!parent) {
    Log::Warning("TutoPopUpManager on '", gameObject().name, "' has no PlayModeGUI; the pop-up is shown at its root");
  }
  GameObject* shown = Instantiate(popUpTemplate, parent ? &parent->transform() : nullptr);
  if (shown && !shown->GetComponent<PopUp>())
    Log::Warning("tutorial '", popUpTemplate.name(), "' has no PopUp on its root: it neither stops time nor closes");
}

}  // namespace dw

#include "EndScreenSound.hpp"

#include "DWGUIManager.hpp"

namespace dw {

void EndScreenSound::OnEnable() {
  // The manager is looked up, never created: a screen shown outside a level has no end-screen data to play.
  if (auto* gui = dynamic_cast<DWGUIManager*>(GUIManager::FindInstance())) gui->playEndScreenSound();
}

}  // namespace dw

/*
 * Registers each button target under its own name and passes a press on to the current GUI manager
 * by that same name.
 */
#include "GuiButtonTargets.hpp"

#include "DWGUIManager.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

void GuiButtonTargets::DeclareMessages() {
  for (const char* target : {"BackToMenu", "BackToWinScreen", "goToRegsiterScreen", "backToStandAloneWinScreem",
                             "SetGameManagerPause", "ResumeFromPause", "Quit"}) {
    // Capturing the bare pointer is sound because string literals outlive the handler.
    DefineMessage(target, [this, target] {
      DWGUIManager* gui = DWGUIManager::Instance();
      if (!gui || !gui->CallMessage(target)) Log::Error(name(), ": no GUI manager answers '", target, "'");
    });
  }
}

}  // namespace dw

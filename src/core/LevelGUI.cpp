/*
 * Finds the level interface by cross-casting the current GUI manager.
 */
#include "LevelGUI.hpp"

#include "platform/framework/GUIManager.hpp"

namespace dw {

LevelGUI* LevelGUI::Find() { return dynamic_cast<LevelGUI*>(GUIManager::Instance()); }

}  // namespace dw

/*
 * Reaches the in-run GUI by cross-casting the scene's GUI manager.
 */
#include "LevelGUI.hpp"

#include "platform/framework/GUIManager.hpp"

namespace dw {

LevelGUI* LevelGUI::FindInstance() { return dynamic_cast<LevelGUI*>(GUIManager::FindInstance()); }

}  // namespace dw

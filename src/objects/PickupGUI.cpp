/*
 * Casts the current GUI manager; no manager also gives nullptr.
 */
#include "PickupGUI.hpp"

#include "platform/framework/GUIManager.hpp"

namespace dw {

PickupGUI* PickupGUI::Find() { return dynamic_cast<PickupGUI*>(GUIManager::Instance()); }

}  // namespace dw

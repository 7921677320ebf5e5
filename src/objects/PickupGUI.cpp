/*
 * Cross-casts the GUI manager to the pickup interface, giving nullptr if there is no manager or it
 * lacks the interface.
 */
#include "PickupGUI.hpp"

#include "platform/framework/GUIManager.hpp"

namespace dw {

PickupGUI* PickupGUI::FindInstance() { return dynamic_cast<PickupGUI*>(GUIManager::FindInstance()); }

}  // namespace dw

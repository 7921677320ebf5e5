#include "GuiComponents.hpp"

#include "DWGUIManager.hpp"
#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterGuiComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<DWGUIManager>();
}

}  // namespace dw

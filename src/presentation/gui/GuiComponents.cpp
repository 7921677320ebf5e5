#include "GuiComponents.hpp"

#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterGuiComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Global();
}

}  // namespace dw

#include "StartupComponents.hpp"

#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterStartupComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Global();
}

}  // namespace dw

#include "MapComponents.hpp"

#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterMapComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Global();
}

}  // namespace dw

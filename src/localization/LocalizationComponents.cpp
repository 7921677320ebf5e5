#include "LocalizationComponents.hpp"

#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterLocalizationComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Global();
}

}  // namespace dw

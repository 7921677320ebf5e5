#include "MainMenuComponents.hpp"

#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterMainMenuComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Global();
}

}  // namespace dw

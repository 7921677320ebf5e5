#include "PresentationComponents.hpp"

#include "CameraShaker.hpp"
#include "DWCameraBehavior.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "presentation/framework/CameraBehavior.hpp"

namespace dw {

void RegisterPresentationComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<CameraBehavior>();
  registry.Register<DWCameraBehavior>();
  registry.Register<CameraShaker>();
}

}  // namespace dw

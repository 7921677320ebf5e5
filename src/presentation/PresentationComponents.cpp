#include "PresentationComponents.hpp"

#include "CameraShaker.hpp"
#include "DWCameraBehavior.hpp"
#include "DWParallax.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/framework/CameraBehavior.hpp"
#include "platform/framework/Parallax.hpp"

namespace dw {

void RegisterPresentationComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<CameraBehavior>();
  registry.Register<DWCameraBehavior>();
  registry.Register<CameraShaker>();
  registry.Register<Parallax>();
  registry.Register<DWParallax>();
}

}  // namespace dw

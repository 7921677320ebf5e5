/*
 * Enters the presentation components in the shared ComponentRegistry, which has to be available
 * from Services before this runs. Each Register call adds one concrete type.
 */
#include "PresentationComponents.hpp"

#include "CameraShaker.hpp"
#include "DWCameraBehavior.hpp"
#include "DWParallax.hpp"
#include "FauxFixeAnimation.hpp"
#include "FauxFixeSpriteAnimation.hpp"
#include "GroundLineSurface.hpp"
#include "PuffEmitter.hpp"
#include "ResizeCanvas.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/framework/CameraBehavior.hpp"
#include "platform/framework/Parallax.hpp"
#include "popups/TutoPopUpManager.hpp"
#include "widgets/PopUp.hpp"

namespace dw {

void RegisterPresentationComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<CameraBehavior>();
  registry.Register<DWCameraBehavior>();
  registry.Register<CameraShaker>();
  registry.Register<Parallax>();
  registry.Register<DWParallax>();
  // RealTimeFrameAnimation has no entry of its own: its ShowFrame is pure virtual, so it cannot be
  // instantiated. A new component needs its own line in this list.
  registry.Register<FauxFixeAnimation>();
  registry.Register<FauxFixeSpriteAnimation>();
  registry.Register<ResizeCanvas>();
  registry.Register<PopUp>();
  registry.Register<TutoPopUpManager>();
  registry.Register<PuffEmitter>();
  registry.Register<GroundLineSurface>();
}

}  // namespace dw

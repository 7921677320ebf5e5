#include "GuiComponents.hpp"

#include "DWGUIManager.hpp"
#include "EndScreenSound.hpp"
#include "GuiSpaceCamera.hpp"
#include "HudAnimation.hpp"
#include "ObjectivesView.hpp"
#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterGuiComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<DWGUIManager>();
  registry.Register<EndScreenSound>();
  registry.Register<GuiSpaceCamera>();
  registry.Register<HudAnimation>();
  registry.Register<ObjectivesView>();
}

}  // namespace dw

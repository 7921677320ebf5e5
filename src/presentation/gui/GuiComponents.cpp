/*
 * Registers the GUI's component types, one call for each, with the ComponentRegistry that Services
 * hands out.
 */
#include "GuiComponents.hpp"

#include "DWGUIManager.hpp"
#include "DWGUIManagerWebgl.hpp"
#include "EndScreenSound.hpp"
#include "GuiButtonTargets.hpp"
#include "GuiSpaceCamera.hpp"
#include "HudAnimation.hpp"
#include "ObjectivesView.hpp"
#include "online/RegisterScreen.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "progress/LeaderBoard.hpp"
#include "widgets/TabOrder.hpp"

namespace dw {

void RegisterGuiComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<DWGUIManager>();
  // A subclass with fields and overrides of its own, so it is registered as a separate type beside
  // its base.
  registry.Register<DWGUIManagerWebgl>();
  registry.Register<EndScreenSound>();
  registry.Register<GuiSpaceCamera>();
  registry.Register<HudAnimation>();
  registry.Register<ObjectivesView>();
  // The kiosk's panels after a run.
  registry.Register<RegisterScreen>();
  // The component that ShowLeaderBoard looks for under the leaderboard panel.
  registry.Register<LeaderBoard>();
  registry.Register<GuiButtonTargets>();
  // The registration forms' Tab order.
  registry.Register<TabOrder>();
}

}  // namespace dw

/*
 * Hands the component types of the online screens to the ComponentRegistry service, fetched once
 * per call; the derived rankings are registered beside their base because each is a component type
 * of its own.
 */
#include "OnlineComponents.hpp"

#include "AutoCompleteScrollRect.hpp"
#include "LeaderBoardWebgl.hpp"
#include "LeaderboardSelector.hpp"
#include "OptionButton.hpp"
#include "RegisterScreenWebgl.hpp"
#include "SportsSeleted.hpp"
#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterOnlineComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<RegisterScreenWebgl>();
  registry.Register<SportsSeleted>();
  registry.Register<AutoCompleteScrollRect>();
  registry.Register<OptionButton>();
  registry.Register<LeaderBoardWebgl>();
  registry.Register<LeaderboardTeam>();
  registry.Register<LeaderBoardTeamPlayer>();
  registry.Register<LeaderboardSelector>();
}

}  // namespace dw

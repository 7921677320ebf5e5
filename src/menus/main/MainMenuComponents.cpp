/*
 * Registers the component types of the main menu, its settings and its admin panel with the shared
 * component registry, one call per type.
 */
#include "MainMenuComponents.hpp"

#include "AssistView.hpp"
#include "ButtonBuzzerPress.hpp"
#include "CreditDefilement.hpp"
#include "DragSnapper.hpp"
#include "Info.hpp"
#include "MenuGuiManager.hpp"
#include "MenuGuiManagerWebgl.hpp"
#include "PlayerProfilView.hpp"
#include "SaveProblemNotice.hpp"
#include "ScrollByButtons.hpp"
#include "SettingView.hpp"
#include "admin/AdminLeaderboardEntry.hpp"
#include "admin/AdminLogin.hpp"
#include "admin/AdminView.hpp"
#include "admin/Example.hpp"
#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

// The registry service has to exist before this runs, since it is fetched as a reference with no
// test for a missing one. A new menu component needs its header included above and its own line
// here; the calls do not depend on one another's results.
void RegisterMainMenuComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<MenuGuiManager>();
  registry.Register<MenuGuiManagerWebgl>();
  registry.Register<SettingView>();
  registry.Register<AssistView>();
  registry.Register<CreditDefilement>();
  registry.Register<PlayerProfilView>();
  registry.Register<DragSnapper>();
  registry.Register<ButtonBuzzerPress>();
  registry.Register<ScrollByButtons>();
  registry.Register<SaveProblemNotice>();
  registry.Register<Info>();
  registry.Register<AdminLogin>();
  registry.Register<AdminView>();
  registry.Register<AdminLeaderboardEntry>();
  registry.Register<Example>();
}

}  // namespace dw

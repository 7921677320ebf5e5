#include "StartupComponents.hpp"

#include "BasicLoading.hpp"
#include "DWLoadingSceneManager.hpp"
#include "Startup.hpp"
#include "TutoLoading.hpp"
#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterStartupComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<Startup>();
  registry.Register<DWLoadingSceneManager>();
  registry.Register<BasicLoading>();
  registry.Register<TutoLoading>();
  // From here on the run's and the menus' scene changes go through the loading screen.
  DWLoadingSceneManager::InstallAsLoadingScreen();
}

}  // namespace dw

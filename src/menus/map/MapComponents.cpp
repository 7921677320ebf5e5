#include "MapComponents.hpp"

#include "AchievementCard.hpp"
#include "DWMapButton.hpp"
#include "GameServicesDisplay.hpp"
#include "LevelFrame.hpp"
#include "LevelSelector.hpp"
#include "MapView.hpp"
#include "ScoreRow.hpp"
#include "StartlevelGuiManager.hpp"
#include "UiAnimatedImage.hpp"
#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterMapComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<MapView>();
  registry.Register<DWMapButton>();
  registry.Register<LevelFrame>();
  registry.Register<StartlevelGuiManager>();
  registry.Register<LevelSelector>();
  registry.Register<GameServicesDisplay>();
  registry.Register<ScoreRow>();
  registry.Register<AchievementCard>();
  registry.Register<UiAnimatedImage>();
}

}  // namespace dw

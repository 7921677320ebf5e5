/*
 * Hands the component types of the level map, the level choice, the two start screens and their
 * widgets to the shared ComponentRegistry service. The service is fetched without a check, so it
 * has to be in place first, and the call belongs before the loading of data that names these
 * components.
 */
#include "MapComponents.hpp"

#include "DWMapButton.hpp"
#include "LevelFrame.hpp"
#include "MapView.hpp"
#include "StandAloneLevelList.hpp"
#include "StartLevelGuiStandAloneManager.hpp"
#include "StartlevelGuiManager.hpp"
#include "UiAnimatedImage.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "widgets/AchievementCard.hpp"
#include "widgets/GameServicesDisplay.hpp"
#include "widgets/LevelSelector.hpp"
#include "widgets/ScoreRow.hpp"

namespace dw {

void RegisterMapComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<MapView>();
  registry.Register<DWMapButton>();
  registry.Register<LevelFrame>();
  registry.Register<StartlevelGuiManager>();
  registry.Register<StartLevelGuiStandAloneManager>();
  registry.Register<StandAloneLevelList>();
  registry.Register<LevelSelector>();
  registry.Register<GameServicesDisplay>();
  registry.Register<ScoreRow>();
  registry.Register<AchievementCard>();
  registry.Register<UiAnimatedImage>();
}

}  // namespace dw
